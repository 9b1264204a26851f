#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vindel {

// The program's own message dialog. Returns 0 for the single "OK", 1 for the
// first of two buttons ("&Ja"/"&OK") and 2 for the second ("&Nei"/"&Avbryt").
// Button mode 1 gives "&Ja"/"&Nei", 2 "&OK"/"&Avbryt", anything else one "OK";
// icon mode 1 question, 2 warning, 3 none, 4 information, anything else error.
std::int16_t VisMelding(const std::string& meldingstekst, const std::string& hodetekst,
                        const std::string& vindustittel, std::int32_t knappevalg,
                        std::int32_t ikonvalg);

// What a call of VisMelding showed, for tests.
struct MeldingShown {
  std::string text, heading, title;
  std::int32_t buttons = 0, icon = 0;
  std::string firstCaption, secondCaption;  // of the two-button modes
  bool singleOk = false;
  std::string iconFile;  // empty when no picture is shown
};
// Tests press a button instead of a person: the responder gets what the
// dialog shows and returns the button's result (0, 1 or 2).
void setMeldingResponderForTesting(std::function<std::int16_t(const MeldingShown&)> responder);

}  // namespace vindel
