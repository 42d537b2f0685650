/*
 * Turns numbers into CSV files and gnuplot scripts, and has gnuplot draw them. The script builders
 * only return text: they name the CSV by its path and refer to its columns by number, so the
 * column order given to writeCsv and the numbers in the scripts must be changed together. The CSV
 * has to be on disk before drawPicture runs, because gnuplot reads it then. Both sides use the
 * classic locale, so a number keeps its full stop and never brings in a comma that would look like
 * a separator.
 */
#include "EnsembleReport.h"

#include "GnuplotProcess.h"

#include <fstream>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

std::string gnuplotQuoted(const std::string& path)
{
    // The path it's.png becomes 'it''s.png', which gnuplot reads back as one string.
    std::string quoted = "'";
    for (const char c : path) {
        quoted += c;
        if (c == '\'')
            quoted += '\'';
    }
    return quoted + "'";
}

bool writeCsv(const std::string& path, const std::vector<std::string>& header,
              const std::vector<std::vector<double>>& columns)
{
    std::ofstream out(path);
    out.imbue(std::locale::classic());
    out << std::setprecision(std::numeric_limits<double>::max_digits10 - 2);
    for (std::size_t c = 0; c < header.size(); ++c)
        out << (c ? "," : "") << header[c];
    out << '\n';
    // The first column sets the number of rows and the others are indexed without a check, so a
    // shorter one would be read past its end. With no columns the file holds just the header line.
    const std::size_t rows = columns.empty() ? 0 : columns.front().size();
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns.size(); ++c)
            out << (c ? "," : "") << columns[c][r];
        out << '\n';
    }
    // Closing flushes the last buffered rows, so a disk that fills up at the end still shows in
    // the stream's state. A failed open ends here too, since writes to a failed stream do nothing.
    out.close();
    return static_cast<bool>(out);
}

namespace {

const std::string pictureHeader =
    "set terminal pngcairo size 1200,800 font 'DejaVu Sans,16'\n"
    "set datafile separator ','\n"
    "set grid\n"
    "set key outside bottom center horizontal\n";

}  // namespace

std::string bandScript(const BandPicture& p)
{
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << pictureHeader << "set output " << gnuplotQuoted(p.pngPath) << '\n';
    // With two panels the title belongs to the whole multiplot, and the canvas grows from 800 to
    // 1300 pixels in height to hold both.
    if (p.meanSquareSpeedPanel)
        s << "set terminal pngcairo size 1200,1300 font 'DejaVu Sans,16'\n"
          << "set multiplot layout 2,1 title " << gnuplotQuoted(p.title) << '\n';
    else
        s << "set title " << gnuplotQuoted(p.title) << '\n';
    // Later curves are painted over earlier ones, so the widest band comes first and the lines
    // last. A mean of 50 with a deviation of 3 fills the inner band from 47 to 53. The skip 1
    // passes over the CSV's header line, and the equilibrium is plotted as a constant function.
    s << "set xlabel 'time, s'\n"
      << "set ylabel " << gnuplotQuoted(p.countLabel) << '\n'
      << "data = " << gnuplotQuoted(p.csvPath) << '\n'
      << "plot data using 1:4:5 skip 1 with filledcurves fillcolor rgb '#dbe9f6' title 'all runs', \\\n"
      << "     data using 1:($2-$3):($2+$3) skip 1 with filledcurves fillcolor rgb '#9ecae1' "
         "title 'mean ± sd', \\\n"
      << "     data using 1:2 skip 1 with lines linewidth 3 linecolor rgb '#08306b' title 'mean', \\\n"
      << "     data using 1:6 skip 1 with lines linewidth 2 dashtype 2 linecolor rgb '#dc143c' "
         "title 'kinetic theory', \\\n"
      << "     " << p.equilibrium
      << " with lines linewidth 2 dashtype 3 linecolor rgb '#238b45' title 'equilibrium'\n";
    // The time label and the data variable set for the first panel still hold for this one.
    if (p.meanSquareSpeedPanel)
        s << "set title 'the small volume'\n"
          << "set ylabel 'mean square speed, (px/s)^2'\n"
          << "plot data using 1:7 skip 1 with lines linewidth 3 linecolor rgb '#08306b' "
             "title 'measured', \\\n"
          << "     data using 1:8 skip 1 with lines linewidth 2 dashtype 2 linecolor rgb '#dc143c' "
             "title 'fast discs leave first (theory)'\n"
          << "unset multiplot\n";
    s << "unset output\n";
    return s.str();
}

std::string dwellScript(const DwellPicture& p)
{
    std::ostringstream s;
    s.imbue(std::locale::classic());
    // A bin from 2 s to 4 s with 5 dwells on the left and 7 on the right gives a box centred at 3,
    // 2 wide and 12 high. On the logarithmic axis the exponential law is a straight line.
    s << pictureHeader << "set output " << gnuplotQuoted(p.pngPath) << '\n'
      << "set title " << gnuplotQuoted(p.title) << '\n'
      << "set xlabel 'dwell time, s'\n"
      << "set ylabel 'dwells per bin'\n"
      << "set logscale y\n"
      << "set style fill solid 0.5\n"
      << "data = " << gnuplotQuoted(p.csvPath) << '\n'
      << "plot data using (($1+$2)/2):($3+$4):($2-$1) skip 1 with boxes linecolor rgb '#6baed6' "
         "title 'both sides', \\\n"
      << "     data using (($1+$2)/2):5 skip 1 with linespoints linewidth 2 linecolor rgb '#dc143c' "
         "title 'exponential law, theoretical rate'\n"
      << "unset output\n";
    return s.str();
}

bool drawPicture(const std::string& scriptPath, const std::string& script,
                 const std::string& gnuplotPath)
{
    {
        std::ofstream out(scriptPath);
        out << script;
        // The script must be closed, and with that flushed, before gnuplot opens it.
        out.close();
        if (!out)
            return false;
    }
    GnuplotProcess gnuplot(scriptPath, gnuplotPath);
    if (gnuplot.start() != GnuplotProcess::StartResult::Started)
        return false;
    return gnuplot.waitForExit() == 0;
}
