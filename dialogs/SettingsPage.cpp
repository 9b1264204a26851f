/*
 * Puts a settings page's static content on its page panel, driven by a PageLayout table.
 * SettingsPageContent owns every widget it places, so they live as long as it does. build places
 * the pictures first, then the heading, each section title with its rule, and the wrapped texts,
 * in that order.
 */
#include "dialogs/SettingsPage.h"

#include "controls/SkinAccessible.h"
#include "dialogs/core/SettingsPictures.h"
#include "platform/core/ProgramFolder.h"

namespace vindel {

using namespace formkit;
namespace {

constexpr skin::Colour kPageA = 0xFEFCFC;
constexpr skin::Colour kPageB = 0xFEF7F1;
constexpr skin::Colour kPageBorder = 0xB4A791;
constexpr skin::Colour kText = 0x000000;
constexpr int kTextHeight = 14;

}  // namespace

// Sets only the text and colours; the fade type and border flag keep whatever the panel already
// has.
void styleSettingsPage(controls::wvShadeBox& page) {
  page.setText("");
  page.setColorA(kPageA);
  page.setColorB(kPageB);
  page.setBorderColor(kPageBorder);
}

// Each label is a separate heap object, so the returned reference stays valid when labels_ grows.
Gtk::Label& SettingsPageContent::addLabel() {
  labels_.push_back(std::make_unique<formkit::ClippedLabel>());
  return *labels_.back();
}

void SettingsPageContent::build(controls::wvShadeBox& page, const PageLayout& layout) {
  for (const PagePicture& picture : layout.pictures) {
    const FormPlace& p = picture.place;
    // A non-empty file name loads that PNG scaled to the place's width and height; an empty one
    // draws the gear instead.
    if (*picture.file) {
      auto image = std::make_unique<Gtk::Image>();
      try {
        image->set(Gdk::Pixbuf::create_from_file(programPath(picture.file), p.width, p.height));
      } catch (const Glib::Error&) {
        // A missing picture leaves its place empty.
      }
      // The image is placed and kept even when loading failed, so its place stays reserved.
      page.place(*image, p.x, p.y, p.width, p.height);
      widgets_.push_back(std::move(image));
    } else {
      auto area = std::make_unique<Gtk::DrawingArea>();
      // The gear is sized from the place's width alone.
      const int size = p.width;
      area->signal_draw().connect([size](const Cairo::RefPtr<Cairo::Context>& cr) {
        drawGear(cr, size);
        return true;
      });
      controls::MarkDecorative(GTK_WIDGET(area->gobj()), ATK_ROLE_FILLER);
      page.place(*area, p.x, p.y, p.width, p.height);
      widgets_.push_back(std::move(area));
    }
  }

  Gtk::Label& heading = addLabel();
  styleLabel(heading, layout.heading.text, {arialFont(14.25, true), kText});
  page.place(heading, layout.heading.x, layout.heading.y, -1, -1);

  for (const PageSection& section : layout.sections) {
    Gtk::Label& title = addLabel();
    styleLabel(title, section.title, {formFont(), kText});
    // The title's width runs up to where its rule starts: x 10 with lineFrom 80 gives 70 pixels.
    page.place(title, section.x, section.y, section.lineFrom - section.x, kTextHeight);
    auto line = std::make_unique<Gtk::DrawingArea>();
    line->signal_draw().connect([](const Cairo::RefPtr<Cairo::Context>& cr) {
      Gdk::RGBA border = rgbaOf(kPageBorder);
      cr->set_source_rgb(border.get_red(), border.get_green(), border.get_blue());
      cr->paint();
      return true;
    });
    controls::MarkDecorative(GTK_WIDGET(line->gobj()));
    // The rule is a one-pixel-high strip filled with the border colour, lineTo - lineFrom pixels
    // wide.
    page.place(*line, section.lineFrom, section.lineY, section.lineTo - section.lineFrom, 1);
    widgets_.push_back(std::move(line));
  }

  for (const PageText& text : layout.texts) {
    Gtk::Label& label = addLabel();
    // Texts wrap at their place's width (the third LabelLook field) and are top-aligned by
    // styleLabel.
    styleLabel(label, text.text, {formFont(), kText, true});
    const FormPlace& p = text.place;
    page.place(label, p.x, p.y, p.width, p.height);
  }
}

}  // namespace vindel
