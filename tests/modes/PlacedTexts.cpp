#include "PlacedTexts.h"

#include "ArrivalMode.h"
#include "Controls.h"
#include "CountingTick.h"
#include "DecayMode.h"
#include "GasAnimation.h"
#include "PlotView.h"
#include "ResultLines.h"
#include "SpeedAnimation.h"
#include "TelegraphAnimation.h"
#include "TelegraphBox.h"
#include "Vessel.h"
#include "WindowText.h"

#include <random>
#include <sstream>

WindowLayout layoutOfRun(const std::vector<std::string>& arguments, sf::Vector2u screen)
{
    const float W = static_cast<float>(screen.x), H = static_cast<float>(screen.y);
    if (arguments.at(0) == "4") {
        const Vessel vessel(screen.x, screen.y, speedVesselSmallVolume, speedVesselHole);
        return computeLayout(W, H, gasPlotAreaPosition(vessel, H), gasLabelOffsets);
    }
    if (arguments.at(0) == "2") {
        std::mt19937 engine(1);  // the hole's height plays no part in the layout
        const TelegraphBox box(screen.x, screen.y, std::stof(arguments.at(3)), engine);
        return computeLayout(W, H, telegraphPlotAreaPosition(box, H), telegraphLabelOffsets);
    }
    const Vessel vessel(screen.x, screen.y, std::stof(arguments.at(4)), std::stof(arguments.at(5)));
    return computeLayout(W, H, gasPlotAreaPosition(vessel, H), gasLabelOffsets);
}

const ModeTexts& textsOfMode(const DemonstrationTexts& all, int mode)
{
    return modeTexts(mode, all.language);
}

std::vector<PlacedText> placedTexts(const WindowLayout& layout, const ModeTexts& texts,
                                    const ButtonTexts& buttons, const std::string& deviationTime,
                                    const sf::Font& font, sf::Vector2u screen,
                                    const std::string& meanFreeTime,
                                    const std::string& fittedConstant)
{
    const PlotView plot(layout, texts.plot, font);
    const Controls controls(layout, buttons, font);
    const sf::FloatRect panel(layout.plotPanelPosition, layout.plotPanelSize);
    std::vector<PlacedText> placed = {
        {"plot title", plot.plotTitle.getGlobalBounds(), panel, {}},
        {"time axis", plot.timeAxisLabel.getGlobalBounds(), panel, {}},
        {countAxisName, plot.countAxisLabel.getGlobalBounds(), panel, {}},
        {"back", controls.backLabel.getGlobalBounds(),
         sf::FloatRect(layout.backButton, layout.buttonSize), {}},
        {"pause", controls.pauseLabel.getGlobalBounds(),
         sf::FloatRect(layout.pauseButton, layout.buttonSize), {}},
    };
    if (texts.deviationCaption.empty())
        return placed;

    const sf::FloatRect outlined = plot.plotPanel.getGlobalBounds();
    const float below = outlined.top + outlined.height;
    const sf::FloatRect underPanel(outlined.left, below, outlined.width,
                                   static_cast<float>(screen.y) - below);
    const sf::FloatRect back = controls.backButton.getGlobalBounds();
    const sf::FloatRect pause = controls.pauseButton.getGlobalBounds();
    sf::Text caption, time;
    setUpText(caption, texts.deviationCaption, layout.deviationCaption,
              layout.deviationCaptionCharacterSize, font);
    setUpText(time, deviationTime, layout.deviationTime, layout.deviationTimeCharacterSize, font);
    const float panelRight = outlined.left + outlined.width;
    placeBesideCaption(time, caption, layout.deviationCaption.y, panelRight, deviationTime);
    placed.push_back({"deviation caption", caption.getGlobalBounds(), underPanel,
                      {back, pause, time.getGlobalBounds()}});
    placed.push_back({deviationTimeName, time.getGlobalBounds(), underPanel, {back, pause}});
    if (!fittedConstant.empty()) {
        sf::Text constant;
        setUpText(constant, fittedConstant, {}, layout.deviationCaptionCharacterSize, font);
        placeBesideCaption(constant, caption, lineBelow(time), panelRight, fittedConstant);
        placed.push_back({fittedConstantName, constant.getGlobalBounds(), underPanel,
                          {back, pause, caption.getGlobalBounds(), time.getGlobalBounds()}});
    }
    if (meanFreeTime.empty())
        return placed;
    sf::Text line;
    setUpText(line, meanFreeTime, meanFreeTimePosition(layout),
              layout.deviationCaptionCharacterSize, font);
    fitLeftOf(line, panelRight, meanFreeTime);
    placed.push_back({"mean free time", line.getGlobalBounds(), underPanel,
                      {back, pause, caption.getGlobalBounds(), time.getGlobalBounds()}});
    return placed;
}

std::string widestFittedConstant(int mode, Language language)
{
    if (mode == DecayMode::number)
        return fittedConstantText(DecayMode::widestConstant, DecayMode::constantSymbol,
                                  DecayMode::constantUnit, language);
    if (mode == ArrivalMode::number)
        return fittedConstantText(ArrivalMode::widestConstant, ArrivalMode::constantSymbol,
                                  ArrivalMode::constantUnit, language);
    return "";
}

bool inside(const sf::FloatRect& inner, const sf::FloatRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

std::string describe(const sf::FloatRect& r)
{
    std::ostringstream text;
    text << "(" << r.left << ", " << r.top << ") size (" << r.width << ", " << r.height << ")";
    return text.str();
}
