// One line of a story dialogue, read from its record in the dialogue table.
#pragma once

#include <json/forwards.h>

#include <string>
#include <vector>

struct DialogLine {
    enum class Kind {
        Speech,
        PlayerSpeech,
        Tip,         // the next line follows at once
        MessageBox,  // the next line follows its button
        Feature,     // the text is a key of the new-function table
    };

    // A part of the text in a style of its own.
    struct TextFormat {
        std::string fontKey;
        std::string runText;

        bool operator==(const TextFormat&) const = default;
    };

    // Takes the markers of "<c><red_1>a run</>" out of the text, and puts `playerName` for each "*0*".
    DialogLine(const Json::Value& record, const std::string& playerName);

    Kind kind = Kind::Speech;
    std::string text;
    std::vector<TextFormat> runs;  // the player's name first
    std::string speaker;
    std::string portrait;  // of Kind::Speech
};
