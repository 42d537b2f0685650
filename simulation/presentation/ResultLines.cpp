/*
 * Places and wraps the result texts by measuring them at their current character size. Widths are
 * taken on a copy of the text, and where one exceeds the room the size is scaled down in
 * proportion. The room is counted from the text's position, so a text needs its place, font and
 * starting size before fitLeftOf or wrapLeftOf is called. Non-breaking spaces become plain ones
 * only for measuring and drawing, after the words are split.
 */
#include "ResultLines.h"

#include "WindowText.h"

#include <SFML/Graphics/Font.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace {

// The room between the caption and the result, in the caption's character size.
const float columnGapShare = 0.5f;

// The text as drawn: a non-breaking space (U+00A0), which keeps its words
// on one line, is drawn as a space (the font may have no glyph for it).
sf::String drawn(const std::string& utf8)
{
    std::string text = utf8;
    const std::string nonBreaking = "\xC2\xA0";
    for (std::size_t at = text.find(nonBreaking); at != std::string::npos;
         at = text.find(nonBreaking, at))
        text.replace(at, nonBreaking.size(), " ");
    return fromUtf8(text);
}

// The distance from the text's position to the right end of its bounds, whose left offset counts
// too. `text` is a copy, so the caller's string stays.
float widthOf(sf::Text text, const std::string& utf8)
{
    text.setString(drawn(utf8));
    const sf::FloatRect bounds = text.getLocalBounds();
    return bounds.left + bounds.width;
}

float lineSpacing(const sf::Text& text)
{
    const sf::Font* font = text.getFont();
    const unsigned size = text.getCharacterSize();
    return font ? font->getLineSpacing(size) : static_cast<float>(size);
}

std::vector<std::string> wordsOf(const std::string& utf8)
{
    std::vector<std::string> words;
    std::istringstream in(utf8);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// After which words `words`, written from `text`'s place, break to end left
// of `rightEdge`: a line takes words while they fit, and at least one.
std::vector<bool> breaksAfter(const sf::Text& text, float rightEdge,
                              const std::vector<std::string>& words)
{
    const float room = rightEdge - text.getPosition().x;
    std::vector<bool> breaks(words.size(), false);
    std::string line;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string longer = line.empty() ? words[i] : line + ' ' + words[i];
        // `line` is empty only before the first word, so i - 1 is a valid index here.
        if (!line.empty() && widthOf(text, longer) > room) {
            breaks[i - 1] = true;
            line = words[i];
        } else {
            line = longer;
        }
    }
    return breaks;
}

std::string joined(const std::vector<std::string>& words, const std::vector<bool>& breaks)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        text += words[i];
        if (i + 1 < words.size())
            text += breaks[i] ? '\n' : ' ';
    }
    return text;
}

}  // namespace

void placeBesideCaption(sf::Text& text, const sf::Text& caption, float top, float rightEdge,
                        const std::string& widest)
{
    const sf::FloatRect captionBounds = caption.getGlobalBounds();
    const float gap = columnGapShare * static_cast<float>(caption.getCharacterSize());
    const float left = std::round(captionBounds.left + captionBounds.width + gap);
    // Beside the caption where it fits there no smaller than the caption's lines.
    const float shrunk = static_cast<float>(text.getCharacterSize()) * (rightEdge - left) /
                         widthOf(text, widest);
    // With size 60, 200 pixels of room and a widest text of 400, `shrunk` is 30: beside a caption
    // of size 24, but under one of size 32. No room at all gives zero or less, which also goes
    // under.
    if (shrunk >= static_cast<float>(caption.getCharacterSize())) {
        // The position comes first, as fitLeftOf measures the room from it.
        text.setPosition(left, std::round(top));
        fitLeftOf(text, rightEdge, widest);
        return;
    }
    text.setPosition(std::round(caption.getPosition().x),
                     std::round(std::max(top, lineBelow(caption))));
    fitLeftOf(text, rightEdge, widest);
}

void fitLeftOf(sf::Text& text, float rightEdge, const std::string& widest)
{
    const float room = rightEdge - text.getPosition().x;
    const float width = widthOf(text, widest);
    // Size 40 with room 300 and width 400 becomes 30; the cast rounds down. Without any room the
    // size stays as it is.
    if (width > room && room > 0)
        text.setCharacterSize(
            static_cast<unsigned>(static_cast<float>(text.getCharacterSize()) * room / width));
}

void wrapLeftOf(sf::Text& text, float rightEdge, const std::string& utf8,
                const std::string& widest)
{
    const std::vector<std::string> words = wordsOf(utf8);
    const std::vector<std::string> widestWords = wordsOf(widest);
    // Breaks carry over by word index, so with differing word counts the text's own words decide.
    const bool sameWords = words.size() == widestWords.size();
    const std::vector<bool> breaks = breaksAfter(text, rightEdge, sameWords ? widestWords : words);
    const std::string lines = joined(sameWords ? widestWords : words, breaks);
    // Only a line of one word can still be too wide here. The breaks are kept even if the size
    // drops.
    fitLeftOf(text, rightEdge, lines);
    text.setString(drawn(joined(words, breaks)));
}

float lineBelow(const sf::Text& text)
{
    const sf::String s = text.getString();
    // Two lines at y 100 with a spacing of 30 give 160.
    const auto lines = 1 + std::count(s.begin(), s.end(), static_cast<sf::Uint32>('\n'));
    return text.getPosition().y + static_cast<float>(lines) * lineSpacing(text);
}

float paragraphGap(const sf::Text& text)
{
    return 0.5f * static_cast<float>(text.getCharacterSize());
}
