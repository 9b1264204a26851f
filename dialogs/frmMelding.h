#pragma once

#include <gtkmm/label.h>

#include <cstdint>
#include <functional>
#include <string>

#include "controls/wvCommand.h"
#include "controls/wvTButton.h"
#include "dialogs/SkinDialog.h"

namespace vindel {

// The program's own message dialog. Returns 0 for the single "OK", 1 for the
// first of two buttons ("&Ja"/"&OK") and 2 for the second ("&Nei"/"&Avbryt").
// Button mode 1 gives "&Ja"/"&Nei", 2 "&OK"/"&Avbryt", anything else one "OK";
// icon mode 1 question, 2 warning, 3 none, 4 information, anything else error.
// Every call opens a fresh dialog, so nothing of one call carries over.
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
  // Where each button stands in the client area, and whether it can be seen
  // there (shown and inside the client area).
  struct Button {
    std::string caption;
    int x = 0, y = 0, width = 0, height = 0;
    bool inView = false;
  };
  Button ok, first, second;
  bool iconVisible = false;
};
// Tests press a button instead of a person: the responder gets what the
// dialog shows and returns the button to press (0, 1 or 2).
void setMeldingResponderForTesting(std::function<std::int16_t(const MeldingShown&)> responder);

class frmMelding : public SkinDialog {
 public:
  // The design state, then the opening sequence.
  frmMelding();

  // Caption, texts, icon mode and button mode of one call.
  void fill(const std::string& meldingstekst, const std::string& hodetekst,
            const std::string& vindustittel, std::int32_t knappevalg, std::int32_t ikonvalg);
  MeldingShown shown();

  controls::wvTButton& Image1() { return Image1_; }
  Gtk::Label& lblOverskrift() { return lblOverskrift_; }
  Gtk::Label& lblTekst() { return lblTekst_; }
  controls::wvCommand& cmdCustomUnload() { return cmdCustomUnload_; }
  controls::wvCommand& wvButton1() { return wvButton1_; }
  controls::wvCommand& wvButton2() { return wvButton2_; }

 private:
  void placeControls();
  void Form_Load();
  void loadIcon(const char* file);
  void applyIconMode(std::int32_t mode);
  void applyButtonMode(std::int32_t mode);
  void answer(std::int16_t result);
  MeldingShown::Button buttonShown(controls::wvCommand& button);

  controls::wvTButton Image1_{"Image1"};
  Gtk::Label lblOverskrift_;
  formkit::ClippedLabel lblTekst_;
  controls::wvCommand cmdCustomUnload_{"cmdCustomUnload"};
  controls::wvCommand wvButton1_{"wvButton1"};
  controls::wvCommand wvButton2_{"wvButton2"};
  std::string iconFile_;
  std::int32_t buttons_ = 0, icon_ = 0;
};

}  // namespace vindel
