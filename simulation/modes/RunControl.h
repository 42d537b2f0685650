#pragma once

#include "FramePacer.h"
#include "GnuplotProcess.h"
#include "AnimationTime.h"
#include "PlotImage.h"
#include "PlotInputs.h"

#include <SFML/Graphics/Texture.hpp>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

// How long the paused window thread waits between looks at its events.
inline constexpr std::chrono::milliseconds pausedPollInterval{10};

// How long a run that is ending waits for its last gnuplot to finish the
// picture before it stops it: the next run in the folder starts only once
// this one has let go of its files.
inline constexpr std::chrono::milliseconds lastPlotLimit{5000};

// What the two threads of a run share. The window thread animates, counts
// and draws; the main thread refreshes the plot picture until the window has
// been closed, then joins the window thread.
//
// `plotMutex` guards the plot texture and the statistics file: the window
// thread holds it to append a record, to bind the texture and to draw the
// plot area; the refresher holds it to read the statistics, start gnuplot and
// reload the texture. The flags and counters are atomics because the
// refresher reads them without the lock. What the refresher keeps from one
// pass to the next (PlotRefresh) is the main thread's alone.
struct RunControl {
    const std::size_t frameRate;
    std::atomic<bool> running{true};
    std::atomic<bool> paused{false};
    std::atomic<std::uint64_t> frameCounter{0};
    std::mutex plotMutex;
    sf::Texture plotTexture;
    std::thread windowThread;
    // Called by the window thread as the window closes, before it goes from
    // the screen, and again once the window loop has ended; set by `main`
    // before the thread starts.
    std::function<void()> windowClosing;

    // What the refresher knows of the picture between its passes.
    struct PlotRefresh {
        PlotInputs lastStart;       // what the last gnuplot started draws
        bool newPicture = true;     // the picture on disk has not been loaded yet
                                    // (at first the blank one the constructor put there)
        bool pictureWhole = true;   // the last gnuplot finished its picture
    };

    explicit RunControl(std::size_t frameRate_) : frameRate(frameRate_) {}

    // Seconds of animation time; it stands still while paused.
    float time() const { return animationTime(frameCounter, frameRate); }

    // The window thread's loop: while the window is open, handle its events
    // (`handleEvents`); unless paused, do the frame's work, draw and display
    // (`frame`), count the frame and wait until the next one is due, so that
    // the animation runs at `frameRate` frames per second of wall-clock time.
    // Clears `running` once the window has been closed.
    template <class Window, class HandleEvents, class Frame>
    void animate(Window& window, HandleEvents handleEvents, Frame frame)
    {
        FramePacer pacer(static_cast<unsigned>(frameRate));
        while (window.isOpen()) {
            handleEvents();
            if (paused) {
                pacer.restart();
                std::this_thread::sleep_for(pausedPollInterval);
                continue;
            }
            frame();
            ++frameCounter;
            pacer.waitForNextFrame();
        }
        if (windowClosing)
            windowClosing();
        running = false;
    }

    // The plot refresher, run on the main thread: while the window is open,
    // rewrite the script (`writeScript` writes it and gives its text), and
    // unless paused refresh the picture from it and the statistics file at
    // `statisticsPath` (`refreshPicture`); then sleep for `refreshPeriod`.
    // Returns after joining the window thread and the last gnuplot (stopped
    // if it has not finished within `lastPlotLimit`). `Gnuplot` is
    // GnuplotProcess, or what a test puts in its place.
    template <class WriteScript, class Gnuplot>
    void refreshPlot(WriteScript writeScript, const std::string& statisticsPath,
                     Gnuplot& gnuplot, std::chrono::milliseconds refreshPeriod)
    {
        PlotRefresh refresh;
        while (running) {
            const std::string script = writeScript();
            if (!paused) {
                std::lock_guard<std::mutex> lock(plotMutex);
                refreshPicture(gnuplot, script, statisticsPath, refresh);
            }
            std::this_thread::sleep_for(refreshPeriod);
        }
        windowThread.join();
        gnuplot.finish(lastPlotLimit);
    }

    // One refresh, under `plotMutex`. Once the last gnuplot has finished,
    // loads the picture it has written if it wrote it whole (a gnuplot that
    // rejects its script leaves the picture empty) and has not been loaded
    // yet; then starts the next gnuplot on `script`, unless the script and
    // the statistics are those the last one drew: its picture is theirs
    // already. So the window shows each picture one refresh after its start,
    // as if gnuplot were started at every refresh, with fewer starts. While
    // a gnuplot still writes the picture it is left alone.
    template <class Gnuplot>
    void refreshPicture(Gnuplot& gnuplot, const std::string& script,
                        const std::string& statisticsPath, PlotRefresh& refresh)
    {
        if (gnuplot.isRunning())
            return;
        if (const std::optional<int> status = gnuplot.lastExitStatus()) {
            refresh.pictureWhole = *status == 0;
            if (*status < 0)
                refresh.lastStart.forget();  // ended by a signal before it had drawn
        }
        if (refresh.newPicture && refresh.pictureWhole)
            refresh.newPicture = !plotTexture.loadFromFile(plotImagePath);
        std::optional<std::string> statistics = PlotInputs::readStatistics(statisticsPath);
        if (!refresh.lastStart.changed(script, statistics))
            return;
        if (gnuplot.start() != GnuplotProcess::StartResult::Started)
            return;
        refresh.lastStart.drawn(script, std::move(statistics));
        refresh.newPicture = true;
    }
};
