#include "dialogs/frmTips.h"

#include <gtkmm/windowgroup.h>

#include "controls/SkinWidget.h"
#include "dialogs/SkinDialog.h"
#include "platform/core/ProgramFolder.h"
#include "web/WebKitView.h"

namespace vindel {
namespace {

constexpr char kCaption[] = "Dagens tips";
constexpr char kTipPage[] = "\\HTML\\tip.htm";
constexpr char kNextTipScript[] = "goNext()";

struct Place {
  Gtk::Widget* widget;
  int x, y, width, height;
};

std::unique_ptr<WebViewPort> tipView(WebViewPort* browserView) {
  if (browserView) return browserView->createRelatedView();
  return std::make_unique<WebKitView>();
}

}  // namespace

frmTips::frmTips(WebViewPort* browserView, Settings settings)
    : settings_(std::move(settings)), wvShadeForm1_(form_), TipBrowser_(tipView(browserView)) {
  set_title(kCaption);
  set_position(Gtk::WIN_POS_CENTER);
  // A modal message (a page that failed to load at start-up) takes the input
  // of every window in its group; in a group of its own the tip stays usable.
  Gtk::WindowGroup::create()->add_window(*this);
  formkit::dialogFrame(*this, form_, {kClientWidth, kClientHeight});
  setUpSkin();
  placeControls();
  wvButton1_.signal_click().connect(sigc::mem_fun(*this, &frmTips::on_wvButton1_click));
  wvchkSjul_.signal_click().connect(sigc::mem_fun(*this, &frmTips::on_wvchkSjul_click));
  form_.show_all();
}

void frmTips::setUpSkin() {
  form_.setBackColor(formkit::kNoteFade.b);
  formkit::paintWindowFade(wvShadeForm1_, formkit::kNoteFade);

  wvchkSjul_.setStyle(1);
  wvchkSjul_.setMode(1);
  wvchkSjul_.setSoftStyle(true);
  wvchkSjul_.setForeColor(0xFFFFFF);
  // The caption is wider here than in the face it was laid out for: it takes
  // the Arial face, starts two pixels nearer the box, and the box reaches to
  // the button, so the whole caption shows.
  wvchkSjul_.setFont({"Arial", 8.25});
  wvchkSjul_.setIconSpace(0);
  wvchkSjul_.setCaption("Skjul dagens tips under oppstart");
  wvchkSjul_.setValue(false);

  wvButton1_.setStyle(10);
  wvButton1_.setSoftStyle(true);
  wvButton1_.setCaption("Neste tips");
}

void frmTips::placeControls() {
  const Place places[] = {
      {&TipBrowser_->widget(), 5, 7, 271, 129},
      {&wvchkSjul_, 13, 161, 177, 14},
      {&wvButton1_, 190, 154, 86, 31},
  };
  for (const auto& p : places) form_.place(*p.widget, p.x, p.y, p.width, p.height);
}

void frmTips::Form_Load() {
  wvShadeForm1_.Refreshing();
  controls::PumpPendingEvents();
  TipBrowser_->Navigate(programPath(kTipPage));
  wvchkSjul_.Refresh();
}

void frmTips::showModeless(Gtk::Window& owner) {
  set_transient_for(owner);
  // An owned window goes with its owner.
  ownerHidden_.disconnect();
  ownerHidden_ = owner.signal_hide().connect(sigc::mem_fun(*this, &frmTips::closeWindow));
  show();
  // A message the user must answer stays over the tip that came after it.
  for (Gtk::Window* window : Gtk::Window::list_toplevels())
    if (window != this && window->get_visible() && window->get_modal()) window->present();
}

void frmTips::reopen() {
  // Unticking from here raises Click too; the setting is already what the
  // box now shows.
  resetting_ = true;
  wvchkSjul_.setValue(false);
  resetting_ = false;
  present();
}

void frmTips::on_wvButton1_click() { TipBrowser_->runScript(kNextTipScript); }

void frmTips::on_wvchkSjul_click() {
  if (resetting_) return;
  settings_.writeTruth(keys::kTipsDeaktivert, wvchkSjul_.value());
}

void frmTips::closeWindow() {
  ownerHidden_.disconnect();
  hide();
}

bool frmTips::on_delete_event(GdkEventAny*) {
  closeWindow();
  return true;
}

}  // namespace vindel
