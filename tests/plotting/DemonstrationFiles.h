#pragma once

#include "DemonstrationTable.h"

#include <string>

// The files of each demonstration, as its row of the table names them.
inline const std::string decayScriptPath = demonstration(1).scriptPath;
inline const std::string telegraphScriptPath = demonstration(2).scriptPath;
inline const std::string arrivalScriptPath = demonstration(3).scriptPath;
inline const std::string speedScriptPath = demonstration(4).scriptPath;
// The decay and the arrivals share their statistics file.
inline const std::string countStatisticsPath = demonstration(1).statisticsPath;
inline const std::string signalStatisticsPath = demonstration(2).statisticsPath;
inline const std::string speedStatisticsPath = demonstration(4).statisticsPath;
