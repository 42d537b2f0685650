/*
 * Works out where the texts of a demonstration's window stand, with no window opened, and gives
 * each its bounds together with the rectangle it belongs in and the rectangles of its neighbours.
 * Tables built at compile time, one entry per row of the demonstrations, choose the layout, the
 * widest fitted constant and the notes by run kind. A caller takes the layout from a run's
 * arguments and the strings from the lookups, then hands both to the placing function. That
 * function sets the lines under the panel from top to bottom, each from the bounds of those before
 * it, and moves the buttons last, so its steps cannot be reordered freely.
 */
#include "PlacedTexts.h"

#include "ArrivalMode.h"
#include "Controls.h"
#include "CountingTick.h"
#include "DecayMode.h"
#include "DemonstrationTable.h"
#include "GasAnimation.h"
#include "PlotView.h"
#include "ResultLines.h"
#include "SpeedAnimation.h"
#include "TelegraphAnimation.h"
#include "TelegraphBox.h"
#include "TelegraphNotes.h"
#include "Vessel.h"
#include "WindowText.h"

#include <algorithm>
#include <random>
#include <sstream>

namespace {

// The layout of a run of each kind, from its command line (see
// runsOfTheTable): a row of a kind missing here does not compile.
using LayoutOfRun = WindowLayout (*)(const std::vector<std::string>&, sf::Vector2u);

// Shared by the gas vessels: the plot area's position comes from the vessel and the screen height,
// so vessels of other proportions can give another layout on the same screen.
WindowLayout layoutBeside(const Vessel& vessel, sf::Vector2u screen)
{
    const float H = static_cast<float>(screen.y);
    return computeLayout(static_cast<float>(screen.x), H, gasPlotAreaPosition(vessel, H),
                         gasLabelOffsets);
}

// The vessel of the small volume and hole given.
WindowLayout vesselLayout(const std::vector<std::string>& arguments, sf::Vector2u screen)
{
    // Element 0 is the mode number, so 4 and 5 count from there. A missing argument throws from
    // at() and one that is not a number throws from stof, rather than giving a wrong layout.
    return layoutBeside(
        Vessel(screen.x, screen.y, std::stof(arguments.at(4)), std::stof(arguments.at(5))), screen);
}

// The speed demonstration's vessel, which it fills whole.
WindowLayout speedVesselLayout(const std::vector<std::string>&, sf::Vector2u screen)
{
    return layoutBeside(Vessel(screen.x, screen.y, speedVesselSmallVolume, speedVesselHole),
                        screen);
}

WindowLayout telegraphLayout(const std::vector<std::string>& arguments, sf::Vector2u screen)
{
    // The fixed seed makes the box the same on every call.
    std::mt19937 engine(1);  // the hole's height plays no part in the layout
    const TelegraphBox box(screen.x, screen.y, std::stof(arguments.at(3)), engine);
    const float H = static_cast<float>(screen.y);
    return computeLayout(static_cast<float>(screen.x), H, telegraphPlotAreaPosition(box, H),
                         telegraphLabelOffsets);
}

constexpr LayoutOfRun layoutOf(RunKind kind)
{
    // There is no default case: a kind not listed falls through to the throw, which is no constant
    // expression, and so the constexpr table below fails to compile.
    switch (kind) {
    case RunKind::Decay:
    case RunKind::Arrival:
    case RunKind::Fluctuation:
        return vesselLayout;
    case RunKind::Telegraph:
        return telegraphLayout;
    case RunKind::Speed:
        return speedVesselLayout;
    }
    throw "the texts test lays out no window of this kind";
}
constexpr auto layouts = runsOfTheTable(layoutOf);

// The widest fitted constant of each kind's window, or "" where it shows
// none (see runsOfTheTable): a row of a kind missing here does not compile.
using WidestConstant = std::string (*)(Language);

// Formats the mode's own widest value and error with its symbol and unit, so one template serves
// each mode that declares these constants.
template <class Mode>
std::string widestConstantOf(Language language)
{
    return fittedConstantText(Mode::widestConstant, Mode::widestError, Mode::constantSymbol,
                              Mode::constantUnit,
                              language);
}

// An empty string makes placedTexts leave the constant out altogether.
std::string noConstant(Language)
{
    return "";
}

constexpr WidestConstant widestConstantOfKind(RunKind kind)
{
    switch (kind) {
    case RunKind::Decay:
        return widestConstantOf<DecayMode>;
    case RunKind::Arrival:
        return widestConstantOf<ArrivalMode>;
    case RunKind::Telegraph:
    case RunKind::Speed:
    case RunKind::Fluctuation:
        return noConstant;
    }
    throw "the texts test knows no fitted constant of this kind";
}
constexpr auto widestConstants = runsOfTheTable(widestConstantOfKind);

// The notes under the panel of each kind's window where it has no
// deviation caption (see runsOfTheTable): a row of a kind missing here does
// not compile.
using NotesUnderPanel = std::string (*)(Language);

std::string noNotes(Language)
{
    return "";
}

constexpr NotesUnderPanel notesOfKind(RunKind kind)
{
    switch (kind) {
    case RunKind::Telegraph:
        return telegraphSidesNote;
    case RunKind::Decay:
    case RunKind::Arrival:
    case RunKind::Speed:
    case RunKind::Fluctuation:
        return noNotes;
    }
    throw "the texts test knows no notes of this kind";
}
constexpr auto notesOfTheTable = runsOfTheTable(notesOfKind);

}  // namespace

// The mode number is first turned into a row index; at() throws if that index lies outside the
// table.
std::string notesUnderPanel(int mode, Language language)
{
    return notesOfTheTable.at(demonstrationIndex(mode))(language);
}

WindowLayout layoutOfRun(const std::vector<std::string>& arguments, sf::Vector2u screen)
{
    return layouts.at(demonstrationIndex(std::stoi(arguments.at(0))))(arguments, screen);
}

// Only the language is taken from the texts given; the mode's own texts are looked up afresh.
const ModeTexts& textsOfMode(const DemonstrationTexts& all, int mode)
{
    return modeTexts(mode, all.language);
}

std::vector<PlacedText> placedTexts(const WindowLayout& layout, const ModeTexts& texts,
                                    const ButtonTexts& buttons, const std::string& deviationTime,
                                    const sf::Font& font, sf::Vector2u screen,
                                    const std::string& meanFreeTime,
                                    const std::string& fittedConstant, const std::string& notes,
                                    const std::string& meanStay)
{
    const PlotView plot(layout, texts.plot, font);
    // Not const, because keepBelow may still move the buttons.
    Controls controls(layout, buttons, font);
    const sf::FloatRect panel(layout.plotPanelPosition, layout.plotPanelSize);
    // A lambda rather than a stored list: the bounds are copied when it is called, so it must be
    // called after keepBelow or it would report the buttons where they first stood.
    const auto buttonTexts = [&] {
        return std::vector<PlacedText>{
            {"back", controls.backLabel.getGlobalBounds(), controls.backButton.getGlobalBounds(), {}},
            {"pause", controls.pauseLabel.getGlobalBounds(), controls.pauseButton.getGlobalBounds(),
             {}}};
    };
    std::vector<PlacedText> placed = {
        {"plot title", plot.plotTitle.getGlobalBounds(), panel, {}},
        {"time axis", plot.timeAxisLabel.getGlobalBounds(), panel, {}},
        {countAxisName, plot.countAxisLabel.getGlobalBounds(), panel, {}},
    };
    // SFML's global bounds take in the outline, so the area below starts under the drawn border
    // and not under the bare panel rectangle used above. With its lower edge at 500 on a screen
    // 768 high, 268 pixels remain.
    const sf::FloatRect outlined = plot.plotPanel.getGlobalBounds();
    const float below = outlined.top + outlined.height;
    const sf::FloatRect underPanel(outlined.left, below, outlined.width,
                                   static_cast<float>(screen.y) - below);
    // Without a caption there is no time or constant to place either: only notes, the mean stay
    // and the buttons, and the function returns from this branch.
    if (texts.deviationCaption.empty()) {
        sf::Text note, stay;
        // Starts at the caption's place, so that the mean stay moves up there when there are no
        // notes.
        float lowest = layout.deviationCaption.y;
        if (!notes.empty()) {
            setUpText(note, "", layout.deviationCaption, layout.deviationCaptionCharacterSize,
                      font);
            wrapLeftOf(note, outlined.left + outlined.width, notes, notes);
            lowest = lineBelow(note);
        }
        if (!meanStay.empty()) {
            setUpText(stay, "", {layout.deviationCaption.x, lowest},
                      layout.deviationCaptionCharacterSize, font);
            wrapLeftOf(stay, outlined.left + outlined.width, meanStay, meanStay);
            lowest = lineBelow(stay);
        }
        // With neither text the buttons keep the place the layout gave them.
        if (!notes.empty() || !meanStay.empty())
            controls.keepBelow(lowest + resultsGapPixels, static_cast<float>(screen.y));
        for (const PlacedText& b : buttonTexts())
            placed.push_back(b);
        // Read after keepBelow, so these are the final button positions.
        const std::vector<sf::FloatRect> buttons{controls.backButton.getGlobalBounds(),
                                                 controls.pauseButton.getGlobalBounds()};
        if (!notes.empty())
            placed.push_back({"notes", note.getGlobalBounds(), underPanel, buttons});
        if (!meanStay.empty())
            placed.push_back({meanStayName, stay.getGlobalBounds(), underPanel, buttons});
        return placed;
    }

    sf::Text caption, time, constant, line;
    setUpText(caption, texts.deviationCaption, layout.deviationCaption,
              layout.deviationCaptionCharacterSize, font);
    setUpText(time, deviationTime, layout.deviationTime, layout.deviationTimeCharacterSize, font);
    const float panelRight = outlined.left + outlined.width;
    // Must come before the lines below, which are placed from the time's final bounds.
    placeBesideCaption(time, caption, layout.deviationCaption.y, panelRight, deviationTime);
    float lowest = lineBelow(time);
    if (!fittedConstant.empty()) {
        // The constant starts under the lower of caption and time, since either may reach further
        // down. If they end at 640 and 620 and the gap is 10, it starts at 650.
        setUpText(constant, "",
                  {layout.deviationCaption.x,
                   std::max(lineBelow(caption), lineBelow(time)) + paragraphGap(caption)},
                  layout.deviationCaptionCharacterSize, font);
        wrapLeftOf(constant, panelRight, fittedConstant, fittedConstant);
        lowest = lineBelow(constant);
    }
    if (!meanFreeTime.empty()) {
        // Placed from the time and not from the constant.
        setUpText(line, "", meanFreeTimePosition(layout, time),
                  layout.deviationCaptionCharacterSize, font);
        wrapLeftOf(line, panelRight, meanFreeTime, meanFreeTime);
        lowest = lineBelow(line);
    }
    // The window lowers its buttons under its results where they reach down to them.
    controls.keepBelow(lowest + resultsGapPixels, static_cast<float>(screen.y));
    for (const PlacedText& b : buttonTexts())
        placed.push_back(b);
    const sf::FloatRect back = controls.backButton.getGlobalBounds();
    const sf::FloatRect pause = controls.pauseButton.getGlobalBounds();
    // The caption lists the time as a neighbour, but the time does not list the caption, so that
    // pair is recorded once.
    placed.push_back({"deviation caption", caption.getGlobalBounds(), underPanel,
                      {back, pause, time.getGlobalBounds()}});
    placed.push_back({deviationTimeName, time.getGlobalBounds(), underPanel, {back, pause}});
    if (!fittedConstant.empty())
        placed.push_back({fittedConstantName, constant.getGlobalBounds(), underPanel,
                          {back, pause, caption.getGlobalBounds(), time.getGlobalBounds()}});
    if (!meanFreeTime.empty())
        placed.push_back({"mean free time", line.getGlobalBounds(), underPanel,
                          {back, pause, caption.getGlobalBounds(), time.getGlobalBounds()}});
    return placed;
}

std::string widestFittedConstant(int mode, Language language)
{
    return widestConstants.at(demonstrationIndex(mode))(language);
}

// Shared edges count as inside: a rectangle from 10 to 30 fits one from 10 to 30, but one reaching
// 30.5 does not. There is no tolerance for rounding.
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
