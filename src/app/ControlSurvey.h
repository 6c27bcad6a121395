#pragma once

#include <string>
#include <vector>

namespace kr {

class Engine;

// What a finger and an eye meet on the screen now, in the screen's
// pixels: each control that shows (a button, a stick, a figure one taps)
// with the area that takes the finger, and each text with the height of
// its type. The browser's page reads it to check sizes in CSS pixels.
struct SurveyedItem {
    enum class Kind { Button, Stick, Figure, Text };
    Kind kind = Kind::Button;
    std::string name;                           // the object's; a text's words for a text
    float x = 0, y = 0, width = 0, height = 0;  // a text: its type's height in `height`
};

std::vector<SurveyedItem> surveyControls(const Engine& engine);

// The survey as JSON: [{"kind":"button","name":...,"x":...,...}, ...].
std::string surveyJson(const std::vector<SurveyedItem>& items);

}  // namespace kr
