#pragma once

#include "FramePacer.h"
#include "GnuplotProcess.h"
#include "AnimationTime.h"
#include "PlotImage.h"

#include <SFML/Graphics/Texture.hpp>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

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
// plot area; the refresher holds it to start gnuplot and reload the texture.
// The flags and counters are atomics because the refresher reads them
// without the lock.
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
    // rewrite the script (`writeScript`), and unless paused refresh the
    // picture (`refreshPicture`); then sleep for `refreshPeriod`. Returns
    // after joining the window thread and the last gnuplot (stopped if it
    // has not finished within `lastPlotLimit`).
    template <class WriteScript>
    void refreshPlot(WriteScript writeScript, GnuplotProcess& gnuplot,
                     std::chrono::milliseconds refreshPeriod)
    {
        bool pictureWhole = true;  // the blank picture the constructor put there
        while (running) {
            writeScript();
            if (!paused) {
                std::lock_guard<std::mutex> lock(plotMutex);
                refreshPicture(gnuplot, pictureWhole);
            }
            std::this_thread::sleep_for(refreshPeriod);
        }
        windowThread.join();
        gnuplot.finish(lastPlotLimit);
    }

    // Once the last gnuplot has finished, loads the picture it has written
    // if it wrote it whole (a gnuplot that rejects its script leaves the
    // picture empty), then starts the next gnuplot on the script just
    // written. While a gnuplot still writes the picture it is left alone.
    void refreshPicture(GnuplotProcess& gnuplot, bool& pictureWhole)
    {
        if (gnuplot.isRunning())
            return;
        if (const std::optional<int> status = gnuplot.lastExitStatus())
            pictureWhole = *status == 0;
        if (pictureWhole)
            plotTexture.loadFromFile(plotImagePath);
        gnuplot.start();
    }
};
