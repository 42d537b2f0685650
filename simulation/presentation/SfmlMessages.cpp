/*
 * Puts a filter between SFML's error stream and the buffer of std::cerr. It gathers characters
 * into a line and, at the line break, passes the line on whole or drops it if it equals the given
 * one.
 */
#include "SfmlMessages.h"

#include <SFML/System/Err.hpp>

#include <iostream>
#include <mutex>
#include <streambuf>
#include <string>
#include <utility>

namespace {

// Passes whole lines on to another stream buffer, but for one line. Both
// threads write through it.
class LineFilter : public std::streambuf {
public:
    LineFilter(std::streambuf* out, std::string droppedLine)
        : out_(out), dropped_(std::move(droppedLine))
    {
    }

protected:
    // No put area is set, so each character written arrives here.
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        std::lock_guard<std::mutex> lock(mutex_);
        line_.push_back(traits_type::to_char_type(c));
        if (line_.back() == '\n') {
            if (line_ != dropped_)
                out_->sputn(line_.data(), static_cast<std::streamsize>(line_.size()));
            line_.clear();
        }
        return c;
    }

    int sync() override { return out_->pubsync(); }

private:
    std::streambuf* out_;
    const std::string dropped_;
    std::string line_;
    std::mutex mutex_;
};

}  // namespace

void leaveOutVerticalSyncNotice()
{
    // Static, because the stream keeps only a pointer to the filter after this returns.
    static LineFilter messages(std::cerr.rdbuf(), "Setting vertical sync not supported\n");
    sf::err().rdbuf(&messages);
}
