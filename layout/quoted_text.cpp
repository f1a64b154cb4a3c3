// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/quoted_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

constexpr std::size_t kLongestWholeText = 200;
constexpr std::size_t kKeptAtEachEnd = 100;

struct Range {
    char32_t first;
    char32_t last;
};

bool inAny(char32_t code, std::initializer_list<Range> ranges) {
    for (const Range& range : ranges) {
        if (code >= range.first && code <= range.last)
            return true;
    }
    return false;
}

bool showsNothing(char32_t code) {
    return inAny(code, {
                           {0x0000, 0x001F},    // C0 controls
                           {0x007F, 0x009F},    // DEL and the C1 controls
                           {0x00AD, 0x00AD},    // soft hyphen
                           {0x061C, 0x061C},    // Arabic letter mark
                           {0x180E, 0x180E},    // Mongolian vowel separator
                           {0x200B, 0x200F},    // zero-width space, (non-)joiner, LRM, RLM
                           {0x2028, 0x202E},    // line and paragraph separators, embeddings
                           {0x2060, 0x206F},    // word joiner, invisible operators, isolates
                           {0xFEFF, 0xFEFF},    // byte order mark
                           {0xFFF9, 0xFFFB},    // interlinear annotation
                           {0xE0000, 0xE007F},  // tags
                       });
}

// The letters written right to left: those of the blocks from Hebrew to Arabic Extended-A, their
// presentation forms and the right-to-left scripts of the supplementary planes, less the digits
// and number signs among them (Arabic-Indic digits, the Arabic decimal and thousands
// separators, the Arabic comma), which a number may hold without reading right to left.
bool isRightToLeftLetter(char32_t code) {
    return inAny(code,
                 {
                     {0x0590, 0x08FF},
                     {0xFB1D, 0xFDFF},
                     {0xFE70, 0xFEFE},
                     {0x10800, 0x10FFF},
                     {0x1E800, 0x1EFFF},
                 }) &&
           !inAny(code,
                  {
                      {0x0600, 0x0605},    // number signs
                      {0x060C, 0x060C},    // Arabic comma
                      {0x0660, 0x066C},    // Arabic-Indic digits, decimal and thousands separators
                      {0x06DD, 0x06DD},    // end of ayah
                      {0x06F0, 0x06F9},    // Eastern Arabic-Indic digits
                      {0x0890, 0x0891},    // pound and piastre marks above
                      {0x08E2, 0x08E2},    // disputed end of ayah
                      {0x10D30, 0x10D39},  // Hanifi Rohingya digits
                      {0x10E60, 0x10E7E},  // Rumi numerals
                  });
}

// Walks the UTF-8 of a character code by code. A byte that starts no valid sequence stands
// for itself and is kept as it is.
class CodePoints {
  public:
    explicit CodePoints(const std::string& text) : text_(text) {}

    bool next(char32_t& code, std::size_t& length) {
        if (at_ >= text_.size())
            return false;
        const auto lead = static_cast<unsigned char>(text_[at_]);
        const std::size_t expected = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        code = expected == 1   ? lead
               : expected == 2 ? lead & 0x1F
               : expected == 3 ? lead & 0x0F
                               : lead & 0x07;
        length = 1;
        bool valid = lead < 0x80 || (lead >= 0xC2 && lead <= 0xF4);
        for (; valid && length < expected; ++length) {
            if (at_ + length >= text_.size() ||
                (static_cast<unsigned char>(text_[at_ + length]) & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            code = code << 6 | (static_cast<unsigned char>(text_[at_ + length]) & 0x3F);
        }
        if (!valid) {
            code = 0xFFFD;
            length = 1;
        }
        at_ += length;
        return true;
    }

  private:
    const std::string& text_;
    std::size_t at_ = 0;
};

std::string codeOf(char32_t code) {
    char written[16];
    std::snprintf(written, sizeof written, "<U+%04X>", static_cast<unsigned>(code));
    return written;
}

}  // namespace

std::string quotedText(const std::vector<std::string>& characters) {
    const bool whole = characters.size() <= kLongestWholeText;
    std::string quoted;
    bool rightToLeft = false;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        if (!whole && index == kKeptAtEachEnd) {
            quoted += "…";
            index = characters.size() - kKeptAtEachEnd;
        }
        const std::string& character = characters[index];
        CodePoints codes(character);
        std::size_t start = 0;
        char32_t code = 0;
        std::size_t length = 0;
        while (codes.next(code, length)) {
            if (showsNothing(code))
                quoted += codeOf(code);
            else
                quoted.append(character, start, length);
            rightToLeft = rightToLeft || isRightToLeftLetter(code);
            start += length;
        }
    }
    return rightToLeft ? "\u2068" + quoted + "\u2069" : quoted;
}
