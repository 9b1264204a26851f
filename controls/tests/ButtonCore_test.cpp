/*
 * Drives ButtonCore through a fake host and checks what it draws and raises. FakeButton implements
 * ButtonHost and SoftFadeHost by logging each look, event and callback into its FakeWindow. Its
 * four timers and its fade run on the window's manual clock, and that clock also holds the pointer
 * position. FakeWindow routes pointer input to the button holding the capture, or else to the
 * first button under the pointer. It keeps a short log of looks and events for take() and a full
 * log stamped with milliseconds for full(). The tests compare event sequences, repeat timings,
 * tooltips, access keys, fades, look tables, styles, focus and option groups.
 */
#include "controls/core/ButtonCore.h"
#include "controls/core/Clock.h"
#include "controls/core/SoftFade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

namespace vindel::controls {
namespace {

// A window with buttons at screen places, one clock and one pointer (the
// skin's manual clock). Events reach the button that holds the capture, or
// else the one under the pointer, as on the desktop; every look drawn and
// event raised is logged.
class FakeWindow;

// Each fake button sits at a fixed place in window coordinates. It turns window positions into its
// own coordinates through localX and localY.
class FakeButton : public ButtonHost, public skin::SoftFadeHost {
 public:
  FakeButton(FakeWindow& window, std::string name, ButtonKind kind, int x, int y, int w, int h);
  ButtonCore& core() { return core_; }
  const std::string& name() const { return name_; }
  // The hit area is half-open and uses the core's current size, so a resize also changes which
  // positions hit the button.
  bool contains(double sx, double sy) const {
    return sx >= x_ && sy >= y_ && sx < x_ + core_.width() && sy < y_ + core_.height();
  }
  double localX(double sx) const { return sx - x_; }
  double localY(double sy) const { return sy - y_; }
  bool fading() const { return fade_.running(); }
  // at() throws for a timer kind the constructor did not create.
  bool running(ButtonTimer t) const { return timers_.at(t)->running(); }

  // ButtonHost
  bool hasWindow() const override { return core_.width() > 0 && core_.height() > 0; }
  // A look is logged as "look N", with "+focus" added when the focus mark is drawn with it.
  void showLook(int look, bool focusMark) override {
    log("look " + std::to_string(look) + (focusMark ? "+focus" : ""));
  }
  void startFade(int look, bool) override {
    log("fade " + std::to_string(look));
    fade_.start(picture_);
  }
  void drawFocusMarkOnSurface() override { log("focusmark"); }
  void setCapture(bool on) override { log(on ? "capture" : "release"); }
  // The last tooltip configuration is kept so tests can check its fields after the tip has been
  // destroyed.
  void createTooltip(const ButtonTooltipConfig& c) override {
    lastTip = c;
    log("tip+");
  }
  void destroyTooltip() override { log("tip-"); }
  ButtonPoint cursor() const override;
  long long now() const override;
  void startTimer(ButtonTimer timer, int intervalMs) override {
    // The callback passes the timer kind back to core_.onTimer, so advancing the clock fires the
    // core's own timers.
    timers_.at(timer)->start(intervalMs, true, [this, timer] { core_.onTimer(timer); });
  }
  void stopTimer(ButtonTimer timer) override { timers_.at(timer)->stop(); }
  void raise(const ButtonEvent& e) override;
  // Captions measure 6 pixels for each character except '&', and 13 pixels high. For example,
  // "&Ja" gives 2 × 6 = 12.
  void measureCaption(const std::string& caption, int& w, int& h) override {
    w = static_cast<int>(
            std::count_if(caption.begin(), caption.end(), [](char c) { return c != '&'; })) *
        6;
    h = 13;
  }
  // There is no icon and every point counts as inside the button's region, so the caption and the
  // rectangle alone decide layout and hits.
  void iconSize(int& w, int& h) override { w = h = 0; }
  bool inRegion(double, double) const override { return true; }
  std::string displayName() const override { return name_; }
  // All cores in the window are returned, which lets option groups reach their siblings.
  std::vector<ButtonCore*> windowButtons() override;
  void setAccessKey(const std::string& key) override { accessKey = key; }
  void bringToFront() override { log("front"); }

  // SoftFadeHost
  skin::Image& persistentPicture() override { return picture_; }
  // The cursor is truncated to whole pixels for the fade.
  skin::Point cursorInControl() override {
    ButtonPoint p = cursor();
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
  }
  int controlWidth() const override { return core_.width(); }
  int controlHeight() const override { return core_.height(); }
  int lastButton() const override { return core_.lastButton(); }
  void refreshControl() override { log("frame"); }
  // Fade frames redraw through the core itself, using look 1 at the point the fade passes.
  void redrawPressed(skin::Point c) override { core_.updateLook(1, c.x, c.y, true); }
  void redrawNormal() override { core_.redrawResting(); }

  std::string accessKey;
  ButtonTooltipConfig lastTip;

 private:
  void log(const std::string& text);
  FakeWindow& window_;
  std::string name_;
  int x_, y_;
  skin::Image picture_{4, 4};
  // There is one timer for each ButtonTimer kind, filled in the constructor body.
  std::map<ButtonTimer, std::unique_ptr<skin::Timer>> timers_;
  skin::SoftFade fade_;
  // core_ is declared last, so the fade, picture and timer map exist before the core is built with
  // *this. The timer entries are only added afterwards, so a startTimer made from inside the
  // ButtonCore constructor would find no entry.
  ButtonCore core_;
};

class FakeWindow {
 public:
  // The press state returned by buttonPressState() is cleared here and again on destruction, so
  // one window's press does not carry into the next. The clock starts 1000 ms on, which is why
  // full-log stamps begin at 1000.
  FakeWindow() {
    buttonPressState() = {};
    clock_.advance(1000);
  }
  ~FakeWindow() { buttonPressState() = {}; }

  // Both logs are cleared after a button is added, so construction output never shows up in a
  // test's expectations. The default size is 80 × 25.
  FakeButton& add(std::string name, ButtonKind kind, int x, int y, int w = 80, int h = 25) {
    buttons_.push_back(std::make_unique<FakeButton>(*this, std::move(name), kind, x, y, w, h));
    log_.clear();
    full_.clear();
    return *buttons_.back();
  }
  FakeButton& at(size_t i) { return *buttons_[i]; }

  // Pointer.
  void moveTo(int x, int y, int held = 0) {
    // The button under the old position is found before the pointer moves. When the new target
    // differs, that button gets pointerLeave before the target gets pointerMotion.
    FakeButton* before = under();
    clock_.setPointer({x, y});
    // A captured button takes every move, even outside its rectangle. That is how dragging off a
    // pressed button stays with it.
    FakeButton* target = capturedButton();
    if (!target) target = under();
    if (before && before != target)
      before->core().pointerLeave(held, 0, before->localX(x), before->localY(y));
    if (target) target->core().pointerMotion(held, 0, target->localX(x), target->localY(y));
  }
  void press(int button = 1) {
    FakeButton* t = capturedButton();
    if (!t) t = under();
    // Presses and releases happen at the pointer position already set by moveTo.
    if (t) t->core().pointerPress(button, 0, t->localX(px()), t->localY(py()));
  }
  void release(int button = 1) {
    FakeButton* t = capturedButton();
    if (!t) t = under();
    if (t) t->core().pointerRelease(button, 0, t->localX(px()), t->localY(py()));
  }
  // Advancing the manual clock fires every timer and fade frame that falls due in that span.
  void wait(int ms) { clock_.advance(ms); }

  skin::ManualClock& clock() { return clock_; }
  long long now() const { return clock_.nowMs(); }
  double px() const { return clock_.pointerPosition().x; }
  double py() const { return clock_.pointerPosition().y; }
  std::vector<ButtonCore*> cores() {
    std::vector<ButtonCore*> out;
    for (auto& b : buttons_) out.push_back(&b->core());
    return out;
  }

  void log(const std::string& who, const std::string& text, bool noisy) {
    // The full log stamps each entry with the clock time. The short log leaves out noisy entries
    // and has no time.
    full_.push_back(who + ":" + text + "@" + std::to_string(now()));
    if (!noisy) log_.push_back(who + ":" + text);
  }
  // Looks and events without pointer movement, capture and tooltip bookkeeping.
  std::vector<std::string> take() {
    auto out = std::move(log_);
    log_.clear();
    return out;
  }
  std::vector<std::string>& full() { return full_; }

 private:
  // When buttons overlap, the first one added wins.
  FakeButton* under() {
    for (auto& b : buttons_)
      if (b->contains(px(), py())) return b.get();
    return nullptr;
  }
  FakeButton* capturedButton() {
    for (auto& b : buttons_)
      if (b->core().captured()) return b.get();
    return nullptr;
  }
  skin::ManualClock clock_;
  std::vector<std::unique_ptr<FakeButton>> buttons_;
  std::vector<std::string> log_;
  std::vector<std::string> full_;
};

FakeButton::FakeButton(FakeWindow& window, std::string name, ButtonKind kind, int x, int y, int w,
                       int h)
    : window_(window),
      name_(std::move(name)),
      x_(x),
      y_(y),
      fade_(*this, &window.clock()),
      core_(kind, *this) {
  for (ButtonTimer t :
       {ButtonTimer::Refresh, ButtonTimer::Repeat, ButtonTimer::Once, ButtonTimer::RedrawButton})
    timers_[t] = std::make_unique<skin::Timer>(&window.clock());
  // Resizing straight away gives the core its size. With 0 × 0, hasWindow stays false until a
  // later resize.
  core_.resize(w, h);
}

void FakeButton::log(const std::string& text) {
  // Capture, tooltip, fade-frame and MouseMove entries go only to the full log.
  const bool noisy = text == "capture" || text == "release" || text == "tip+" || text == "tip-" ||
                     text == "frame" || text == "MouseMove";
  window_.log(name_, text, noisy);
}
ButtonPoint FakeButton::cursor() const { return {window_.px() - x_, window_.py() - y_}; }
long long FakeButton::now() const { return window_.now(); }
std::vector<ButtonCore*> FakeButton::windowButtons() { return window_.cores(); }
void FakeButton::raise(const ButtonEvent& e) {
  // The names are indexed by the event kind's integer value, so their order must follow
  // ButtonEventKind.
  static const char* names[] = {"MouseLeave", "DoubleClick", "Click",     "KeyDown", "KeyPress",
                                "KeyUp",      "MouseDown",   "MouseMove", "MouseUp"};
  std::string text = names[static_cast<int>(e.kind)];
  // These kinds log their button field in brackets. For KeyDown the tests expect the key code
  // there, as in "KeyDown(65)".
  if (e.kind == ButtonEventKind::DoubleClick || e.kind == ButtonEventKind::MouseDown ||
      e.kind == ButtonEventKind::MouseUp || e.kind == ButtonEventKind::KeyDown)
    text += "(" + std::to_string(e.button) + ")";
  log(text);
}

// ---- a table of event sequences ----

enum class Op { Move, Press, Release, Wait, Key, Access, SetValue, Click2 };
struct Step {
  Op op;
  // The meaning of each field depends on the op, as listed: for Move a and b are x and y, for Key
  // a is the code and b the button index.
  int a = 0;     // x, button, ms, key code, target
  int b = 0;     // y, target, value
  int held = 0;  // buttons held while moving
};
Step move(int x, int y, int held = 0) { return {Op::Move, x, y, held}; }
Step press(int button = 1) { return {Op::Press, button}; }
Step release(int button = 1) { return {Op::Release, button}; }
Step wait(int ms) { return {Op::Wait, ms}; }
Step key(int code, int target = 0) { return {Op::Key, code, target}; }
Step access(int keyAscii, int target = 0) { return {Op::Access, keyAscii, target}; }
Step setValue(int target, bool v) { return {Op::SetValue, target, v}; }

// When values is given, it lists the Value each of A, B and C must hold after the steps; an empty
// list checks nothing.
struct Sequence {
  const char* name;
  ButtonKind kind;
  int mode;
  std::vector<Step> steps;
  std::vector<std::string> expected;
  std::vector<bool> values = {};  // Value of A, B, C afterwards (when given)
};

void run(FakeWindow& w, const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    switch (s.op) {
      case Op::Move:
        w.moveTo(s.a, s.b, s.held);
        break;
      case Op::Press:
        w.press(s.a);
        break;
      case Op::Release:
        w.release(s.a);
        break;
      case Op::Wait:
        w.wait(s.a);
        break;
      case Op::Key:
        // A key step sends keyDown, keyPress and keyUp in order to the button with index s.b.
        w.at(s.b).core().keyDown(s.a, 0);
        w.at(s.b).core().keyPress(s.a);
        w.at(s.b).core().keyUp(s.a, 0);
        break;
      case Op::Access:
        w.at(s.b).core().accessKey(s.a);
        break;
      case Op::SetValue:
        // For SetValue the target index is in a and the value in b.
        w.at(s.a).core().setValue(s.b != 0);
        break;
      case Op::Click2:
        break;
    }
  }
}

// Buttons A at (0,0), B at (100,0), C at (200,0), each 80 x 25.
TEST(ButtonCore, EventSequences) {
  // Each row's expected log is traced from its steps. For example, in the first row move(10,10)
  // puts the pointer over A (look 1), press gives MouseDown(1) and look 2, and release gives
  // MouseUp(1) and Click.
  const std::vector<Sequence> table = {
      {"press and release over the button give one Click; the down picture stays",
       ButtonKind::Command,
       0,
       {move(10, 10), press(), release(), wait(50)},
       {"A:look 1", "A:MouseDown(1)", "A:look 2", "A:MouseUp(1)", "A:Click"}},
      {"the next movement after a click draws the hover look again",
       ButtonKind::Command,
       0,
       {move(10, 10), press(), release(), move(11, 10)},
       {"A:look 1", "A:MouseDown(1)", "A:look 2", "A:MouseUp(1)", "A:Click", "A:look 1"}},
      {"press, drag out, release outside: no Click; resting look and MouseLeave within 100 ms",
       ButtonKind::Command,
       0,
       {move(10, 10), press(), move(90, 10, 1), release(), wait(100)},
       {"A:look 1", "A:MouseDown(1)", "A:look 2", "A:look 0", "A:MouseLeave"}},
      {"leaving without a press: the captured move out and then the hover timer draw the "
       "resting look",
       ButtonKind::Command,
       0,
       {move(10, 10), move(300, 300), wait(100)},
       {"A:look 1", "A:look 0", "A:look 0", "A:MouseLeave"}},
      {"no hover on B while the press on A is held",
       ButtonKind::Command,
       0,
       {move(10, 10), press(), move(90, 10, 1), move(110, 10, 1), move(120, 12, 1)},
       {"A:look 1", "A:MouseDown(1)", "A:look 2"}},
      {"B hovers again once the button is released over it",
       ButtonKind::Command,
       0,
       {move(10, 10), press(), move(110, 10, 1), release(), move(111, 10)},
       {"A:look 1", "A:MouseDown(1)", "A:look 2", "B:MouseUp(1)", "B:look 1"}},
      {"right button: events only, no down look and no Click",
       ButtonKind::Command,
       0,
       {move(10, 10), press(2), release(2)},
       {"A:look 1", "A:MouseDown(2)", "A:MouseUp(2)"}},
      {"check button: each click toggles Value",
       ButtonKind::Command,
       1,
       {move(10, 10), press(), release(), move(11, 10), wait(600), press(), release(),
        move(12, 10)},
       {"A:look 1", "A:MouseDown(1)", "A:look 2", "A:MouseUp(1)", "A:Click", "A:look 2",
        "A:MouseDown(1)", "A:look 2", "A:MouseUp(1)", "A:Click", "A:look 1"},
       {false, false, false}},
      {"check button: Space and Enter toggle, other keys are raised",
       ButtonKind::Command,
       1,
       {key(32), key(13), key(32), key(65)},
       {"A:Click", "A:look 2", "A:Click", "A:look 0", "A:Click", "A:look 2", "A:KeyDown(65)"},
       {true, false, false}},
      {"plain button: Space does not click, Enter does",
       ButtonKind::Command,
       0,
       {key(32), key(13)},
       {"A:KeyDown(32)", "A:Click", "A:look 0"},
       {false, false, false}},
      {"option group: the clicked one goes True, the others False without an event",
       ButtonKind::Command,
       2,
       {setValue(1, true), move(10, 10), press(), release()},
       {"B:Click", "B:look 2", "A:look 1", "A:MouseDown(1)", "A:look 2", "A:MouseUp(1)", "B:look 0",
        "A:Click"},
       {true, false, false}},
      {"option group: clicking the selected one does nothing",
       ButtonKind::Command,
       2,
       {setValue(0, true), move(10, 10), press(), release()},
       {"A:Click", "A:look 2", "A:look 2", "A:MouseDown(1)", "A:look 2", "A:MouseUp(1)"},
       {true, false, false}},
      {"Value True on a plain button raises Click and reads False",
       ButtonKind::Command,
       0,
       {setValue(0, true)},
       {"A:Click", "A:look 0"},
       {false, false, false}},
      {"access key clicks a plain button",
       ButtonKind::Command,
       0,
       {access(0)},
       {"A:Click", "A:look 0"}},
      {"access key does not click a check button", ButtonKind::Command, 1, {access(0)}, {}},
      {"Enter as the default button clicks in any mode",
       ButtonKind::Command,
       1,
       {access(13)},
       {"A:Click", "A:look 2"},
       {true, false, false}},
      {"double click: Click, DoubleClick(1), the down look, no second Click",
       ButtonKind::Command,
       0,
       {move(10, 10), press(), release(), wait(20), press(), release()},
       {"A:look 1", "A:MouseDown(1)", "A:look 2", "A:MouseUp(1)", "A:Click", "A:DoubleClick(1)",
        "A:MouseDown(1)", "A:look 1", "A:look 2", "A:MouseUp(1)"}},
      {"two presses further apart than the double-click time are two clicks",
       ButtonKind::Command,
       0,
       {move(10, 10), press(), release(), wait(600), press(), release()},
       {"A:look 1", "A:MouseDown(1)", "A:look 2", "A:MouseUp(1)", "A:Click", "A:MouseDown(1)",
        "A:look 1", "A:look 2", "A:MouseUp(1)", "A:Click"}},
      {"toolbar button: a quick second press is a click of its own",
       ButtonKind::TButton,
       0,
       {move(10, 10), press(), release(), press(), release()},
       {"A:look 1", "A:MouseDown(1)", "A:look 2", "A:MouseUp(1)", "A:Click", "A:MouseDown(1)",
        "A:look 1", "A:look 2", "A:MouseUp(1)", "A:Click"}},
      {"check box: Space also selects an option box",
       ButtonKind::CheckBox,
       2,
       {key(32)},
       {"A:Click", "A:look 0"},  // style 1 shows Value with its dot, not with the look
       {true, false, false}},
      {"tray button: redraw before Click, resting look 50 ms after the release, no MouseLeave",
       ButtonKind::Button,
       0,
       {move(10, 10), press(), release(), wait(50), move(300, 300), wait(500)},
       {"A:look 1", "A:MouseDown(1)", "A:look 2", "A:MouseUp(1)", "A:look 0", "A:Click",
        "A:look 0"}},
      {"tray button: leaving is noticed through the capture",
       ButtonKind::Button,
       0,
       {move(10, 10), move(300, 300)},
       {"A:look 1", "A:look 0"}},
  };
  // Every row gets a fresh window with A, B and C at x 0, 100 and 200, all of the row's kind and
  // mode. take() then drops the setup output.
  for (size_t i = 0; i < table.size(); ++i) {
    const Sequence& s = table[i];
    SCOPED_TRACE(::testing::Message() << "row " << i << ": " << s.name);
    FakeWindow w;
    for (int k = 0; k < 3; ++k) {
      FakeButton& b = w.add(std::string(1, static_cast<char>('A' + k)), s.kind, 100 * k, 0);
      b.core().setMode(s.mode);
    }
    w.take();
    run(w, s.steps);
    std::vector<std::string> got;
    // MouseMove, KeyPress and KeyUp are filtered out, so the rows list only looks and the
    // remaining events.
    for (auto& e : w.take())
      if (e.find(":MouseMove") == std::string::npos && e.find(":KeyPress") == std::string::npos &&
          e.find(":KeyUp") == std::string::npos)
        got.push_back(e);
    EXPECT_EQ(got, s.expected);
    for (size_t k = 0; k < s.values.size(); ++k)
      EXPECT_EQ(w.at(k).core().props().value, s.values[k]) << "button " << k;
  }
}

std::vector<long long> clickTimes(FakeWindow& w) {
  std::vector<long long> out;
  for (const auto& e : w.full())
    if (e.rfind("A:Click@", 0) == 0) out.push_back(std::stoll(e.substr(8)));
  return out;
}

TEST(ButtonCore, RepeatSchedules) {
  struct Case {
    ButtonKind kind;
    int holdMs;
    std::vector<long long> clicks;  // ms after the press
  };
  // Times count from the press. For Command the first repeat comes at 400 ms and then one every 50
  // ms; the last entry, equal to the hold time, is the click from the release itself.
  const Case cases[] = {
      {ButtonKind::Command, 600, {400, 450, 500, 550, 600, 600}},
      {ButtonKind::Button, 500, {400, 450, 500, 500}},
      // 400, then 100 ms until the 10th tick, 50 ms until the 25th, 25 ms until the 50th.
      {ButtonKind::TButton,
       1500,
       {400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1350, 1400, 1450, 1500, 1500}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    FakeWindow w;
    FakeButton& a = w.add("A", cases[i].kind, 0, 0);
    a.core().setRepeat(true);
    w.moveTo(10, 10);
    const long long t0 = w.now();
    w.press();
    // Holding for holdMs and then releasing gives the final click at exactly holdMs.
    w.wait(cases[i].holdMs);
    w.release();
    std::vector<long long> rel;
    for (long long t : clickTimes(w)) rel.push_back(t - t0);
    EXPECT_EQ(rel, cases[i].clicks);
  }
}

TEST(ButtonCore, AcceleratingRepeatReachesFiveMilliseconds) {
  FakeWindow w;
  FakeButton& a = w.add("A", ButtonKind::TButton, 0, 0);
  a.core().setRepeat(true);
  w.moveTo(10, 10);
  w.press();
  w.wait(5000);
  auto t = clickTimes(w);
  // Five seconds of holding is enough ticks to reach the fastest interval. At 5 ms a gap, the last
  // two clicks are 5 ms apart.
  ASSERT_GT(t.size(), 60u);
  EXPECT_EQ(t[10] - t[9], 50);   // after the 10th tick
  EXPECT_EQ(t[25] - t[24], 25);  // after the 25th
  EXPECT_EQ(t[50] - t[49], 5);   // after the 50th
  EXPECT_EQ(t.back() - t[t.size() - 2], 5);
}

TEST(ButtonCore, LeavingWhileHeldStopsTheRepeat) {
  FakeWindow w;
  FakeButton& a = w.add("A", ButtonKind::Command, 0, 0);
  a.core().setRepeat(true);
  w.moveTo(10, 10);
  w.press();
  w.wait(450);
  // At 450 ms the clicks at 400 and 450 have fired. Moving to x 95, outside A's 80-pixel width,
  // stops the repeat, and the release outside adds no click.
  w.moveTo(95, 10, 1);
  w.wait(1000);
  w.release();
  EXPECT_EQ(clickTimes(w).size(), 2u);
  EXPECT_FALSE(a.running(ButtonTimer::Repeat));
}

TEST(ButtonCore, RepeatOnlyForPlainButtonsAndNotOnCheckBoxes) {
  FakeWindow w;
  FakeButton& a = w.add("A", ButtonKind::Command, 0, 0);
  a.core().setMode(1);
  a.core().setRepeat(true);
  // setRepeat is ignored while mode is 1 or 2 and accepted in mode 0.
  EXPECT_FALSE(a.core().props().repeat);
  a.core().setMode(2);
  a.core().setRepeat(true);
  EXPECT_FALSE(a.core().props().repeat);
  a.core().setMode(0);
  a.core().setRepeat(true);
  EXPECT_TRUE(a.core().props().repeat);

  FakeButton& c = w.add("C", ButtonKind::CheckBox, 200, 0);
  c.core().setRepeat(true);
  w.moveTo(210, 10);
  w.press();
  w.wait(1000);
  // A CheckBox never starts the repeat timer, even when held for a second.
  EXPECT_FALSE(c.running(ButtonTimer::Repeat));
}

TEST(ButtonCore, TooltipTimeIsClampedAndTheTipLivesFromHoverToLeaving) {
  FakeWindow w;
  FakeButton& a = w.add("A", ButtonKind::TButton, 0, 0);
  const std::pair<int, int> times[] = {
      {999, 1000}, {30001, 30000}, {1000, 1000}, {-5, 1000}, {7000, 7000}};
  for (size_t i = 0; i < std::size(times); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    a.core().setToolTipTime(times[i].first);
    EXPECT_EQ(a.core().props().toolTipTime, times[i].second);
  }
  a.core().setToolTip("Tilbake til forrige side");
  a.core().setToolTipHeader("Tilbake");
  a.core().setToolTipIcon(1);
  a.core().setToolTipStyle(1);
  w.moveTo(10, 10);
  w.moveTo(12, 10);
  w.moveTo(300, 300);
  w.wait(100);
  std::vector<std::string> tips;
  for (auto& e : w.full())
    if (e.find(":tip") != std::string::npos) tips.push_back(e.substr(0, e.find('@')));
  // Hovering creates the tip once and leaving destroys it. The two moves inside A give only one
  // tip+.
  EXPECT_EQ(tips, (std::vector<std::string>{"A:tip+", "A:tip-"}));
  EXPECT_EQ(a.lastTip.title, "Tilbake");
  EXPECT_EQ(a.lastTip.text, "Tilbake til forrige side");
  EXPECT_EQ(a.lastTip.icon, 1);
  EXPECT_EQ(a.lastTip.style, 1);
  // visibleTime is the last tooltip time set in the loop above.
  EXPECT_EQ(a.lastTip.visibleTime, 7000);
}

TEST(ButtonCore, AccessKeyComesFromTheCaption) {
  FakeWindow w;
  FakeButton& a = w.add("A", ButtonKind::Command, 0, 0);
  a.core().setCaption("&Ja");
  EXPECT_EQ(a.accessKey, "J");
  // The access key is the character after '&'. A caption without '&' leaves the previous key in
  // place.
  a.core().setCaption("Nei");  // no "&": the key stays
  EXPECT_EQ(a.accessKey, "J");
  a.core().setCaption("Av&bryt");
  EXPECT_EQ(a.accessKey, "b");
  // The measured width leaves the "&" out.
  a.core().setCaption("&Ja");
  // "&Ja" counts 2 characters at 6 pixels each.
  EXPECT_EQ(a.core().layout().captionWidth, 12);
}

TEST(ButtonCore, SoftHoverFadesInOverSixteenFramesAndAPressCutsItShort) {
  FakeWindow w;
  FakeButton& a = w.add("A", ButtonKind::Command, 0, 0);
  a.core().setSoftStyle(true);
  w.moveTo(10, 10);
  w.wait(200);
  std::vector<std::string> frames;
  for (auto& e : w.full())
    if (e.find(":frame") != std::string::npos) frames.push_back(e);
  ASSERT_EQ(frames.size(), 16u);
  // The fade runs 16 frames 5 ms apart: 1005 + 15 × 5 = 1080.
  EXPECT_EQ(frames.front(), "A:frame@1005");
  EXPECT_EQ(frames.back(), "A:frame@1080");
  EXPECT_FALSE(a.fading());

  // Out and in again, then press during the fade: the down look at once, the fade stops.
  w.moveTo(300, 300);
  w.wait(100);
  w.moveTo(10, 10);
  w.wait(12);
  w.take();
  w.press();
  // A press during the fade draws the down look at once, and no frame follows it.
  EXPECT_EQ(w.take(), (std::vector<std::string>{"A:MouseDown(1)", "A:look 2"}));
  w.wait(100);
  EXPECT_FALSE(a.fading());
  for (auto& e : w.take()) EXPECT_EQ(e.find(":frame"), std::string::npos) << e;
}

TEST(ButtonCore, FadeStopsWhenThePointerLeaves) {
  FakeWindow w;
  FakeButton& a = w.add("A", ButtonKind::Command, 0, 0);
  a.core().setSoftStyle(true);
  w.moveTo(10, 10);
  w.wait(20);
  w.take();
  w.moveTo(300, 300);
  w.wait(10);
  EXPECT_FALSE(a.fading());
  // Leaving stops the fade, and two resting looks are logged.
  EXPECT_EQ(w.take(), (std::vector<std::string>{"A:look 0", "A:look 0"}));
}

TEST(ButtonCore, AStyleOutsideTheRangeStillRaisesEvents) {
  FakeWindow w;
  FakeButton& a = w.add("A", ButtonKind::TButton, 0, 0);
  // Style 18 is outside the styles the tests use elsewhere, but the button still raises its
  // events.
  a.core().setStyle(18);
  w.take();
  w.moveTo(10, 10);
  w.press();
  w.release();
  EXPECT_EQ(w.take(), (std::vector<std::string>{"A:look 1", "A:MouseDown(1)", "A:look 2",
                                                "A:MouseUp(1)", "A:Click"}));
}

TEST(ButtonCore, LooksPerControlAndStyle) {
  struct Case {
    ButtonKind kind;
    long style;
    int mode;
    bool value;
    // Each expected set lists the resting, hover and down looks and whether the look fades.
    // kNoLook marks a state with no look of its own.
    ButtonLooks looks;
  };
  const Case cases[] = {
      {ButtonKind::Command, 10, 0, false, {0, 1, 2, true}},
      {ButtonKind::Command, 10, 1, true, {2, 2, 2, true}},
      {ButtonKind::TButton, 15, 0, false, {0, 1, 2, true}},
      {ButtonKind::TButton, 15, 2, true, {2, 2, kNoLook, true}},
      {ButtonKind::TButton, 11, 2, true, {2, 2, 2, true}},
      {ButtonKind::TButton, 10, 1, true, {0, 1, 2, true}},
      {ButtonKind::TButton, 12, 0, false, {2, 1, 2, true}},
      {ButtonKind::TButton, 16, 0, false, {0, kNoLook, kNoLook, false}},
      {ButtonKind::CheckBox, 1, 1, true, {0, 0, 2, true}},
      {ButtonKind::CheckBox, 5, 2, true, {0, 1, 2, true}},
      {ButtonKind::CheckBox, 15, 0, false, {0, 1, 2, true}},
      {ButtonKind::CheckBox, 10, 2, true, {2, 2, 2, true}},
      {ButtonKind::Button, 14, 1, true, {2, 2, kNoLook, false}},
      {ButtonKind::Button, 9, 0, false, {0, 1, 2, false}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(::testing::Message() << "row " << i);
    const Case& c = cases[i];
    ButtonLooks l = buttonLooks(c.kind, c.style, c.mode, c.value);
    EXPECT_EQ(l.resting, c.looks.resting);
    EXPECT_EQ(l.hover, c.looks.hover);
    EXPECT_EQ(l.down, c.looks.down);
    EXPECT_EQ(l.fades, c.looks.fades);
  }
}

TEST(ButtonCore, StyleSetterSwitchesModeAndSnapsHeight) {
  FakeWindow w;
  FakeButton& t = w.add("T", ButtonKind::TButton, 0, 0, 120, 30);
  t.core().setStyle(10);
  EXPECT_EQ(t.core().props().mode, 1);
  // Style 10 on a TButton switches it to mode 1 and snaps the height from 30 to 13; style 13
  // switches to mode 2.
  EXPECT_EQ(t.core().height(), 13);
  t.core().setStyle(13);
  EXPECT_EQ(t.core().props().mode, 2);
  FakeButton& c = w.add("C", ButtonKind::CheckBox, 200, 0, 248, 30);
  c.core().setStyle(1);
  EXPECT_EQ(c.core().height(), 14);
  c.core().resize(248, 40);
  // A CheckBox in style 1 keeps its 14-pixel height through a resize, while style 15 accepts the
  // resized height of 40.
  EXPECT_EQ(c.core().height(), 14);
  c.core().setStyle(15);
  c.core().resize(248, 40);
  EXPECT_EQ(c.core().height(), 40);
}

TEST(ButtonCore, FocusMarkFollowsFocus) {
  FakeWindow w;
  FakeButton& a = w.add("A", ButtonKind::Command, 0, 0);
  a.core().gotFocus();
  a.core().redrawResting();
  a.core().lostFocus();
  // gotFocus draws the mark and the resting redraw carries it, but only while the focus rectangle
  // is on and only for Command buttons, as the TButton case shows.
  EXPECT_EQ(w.take(), (std::vector<std::string>{"A:focusmark", "A:look 0+focus", "A:look 0"}));
  a.core().setFocusRectangle(false);
  a.core().gotFocus();
  a.core().redrawResting();
  EXPECT_EQ(w.take(), (std::vector<std::string>{"A:look 0"}));
  FakeButton& t = w.add("T", ButtonKind::TButton, 100, 0);
  t.core().gotFocus();
  t.core().redrawResting();
  EXPECT_EQ(w.take(), (std::vector<std::string>{"T:look 0"}));
}

TEST(ButtonCore, DefaultButtonRedrawsAtRest) {
  FakeWindow w;
  FakeButton& a = w.add("A", ButtonKind::Command, 0, 0);
  a.core().setDisplayAsDefault(true);
  EXPECT_TRUE(a.core().displayAsDefault());
  // A Command button redraws its resting look when made the default; ButtonOld draws nothing.
  EXPECT_EQ(w.take(), (std::vector<std::string>{"A:look 0"}));
  FakeButton& b = w.add("B", ButtonKind::ButtonOld, 100, 0);
  b.core().setDisplayAsDefault(true);
  EXPECT_TRUE(w.take().empty());
}

TEST(ButtonCore, OptionGroupsAreKeyedByGruppeIDAndControlClass) {
  FakeWindow w;
  FakeButton& a = w.add("A", ButtonKind::CheckBox, 0, 0);
  FakeButton& b = w.add("B", ButtonKind::CheckBox, 100, 0);
  FakeButton& c = w.add("C", ButtonKind::CheckBox, 200, 0);
  FakeButton& d = w.add("D", ButtonKind::TButton, 300, 0);
  for (FakeButton* x : {&a, &b, &c, &d}) {
    x->core().setStyle(15);
    x->core().setMode(2);
  }
  b.core().setGruppeID("tab");
  // Group ids are compared with letter case kept, and only buttons of the same control class share
  // a group. That is why D, a TButton, stays True.
  c.core().setGruppeID("Tab");  // another group: the comparison keeps letter case
  b.core().setValue(true);
  c.core().setValue(true);
  d.core().setValue(true);
  a.core().setValue(true);  // empty id: a group of its own with nobody else
  EXPECT_TRUE(a.core().props().value);
  EXPECT_TRUE(b.core().props().value);
  EXPECT_TRUE(c.core().props().value);
  EXPECT_TRUE(d.core().props().value);  // another control class
  a.core().setGruppeID("tab");
  // Once A joins "tab", setting it True clears B. C in "Tab" keeps its value.
  a.core().setValue(false);
  a.core().setValue(true);
  EXPECT_FALSE(b.core().props().value);
  EXPECT_TRUE(c.core().props().value);
}

TEST(ButtonCore, CheckBoxValueFalseFromOutsideRaisesClickOptionDoesNot) {
  FakeWindow w;
  FakeButton& a = w.add("A", ButtonKind::CheckBox, 0, 0);
  a.core().setMode(1);
  a.core().setValue(true);
  w.take();
  a.core().setValue(false);
  // Clearing Value from outside raises Click in mode 1 but only redraws in mode 2.
  EXPECT_EQ(w.take(), (std::vector<std::string>{"A:Click", "A:look 0"}));
  a.core().setMode(2);
  a.core().setValue(true);
  w.take();
  a.core().setValue(false);
  EXPECT_EQ(w.take(), (std::vector<std::string>{"A:look 0"}));
}

TEST(ButtonCore, TrayButtonRefreshRedrawsTwice) {
  FakeWindow w;
  FakeButton& a = w.add("A", ButtonKind::ButtonOld, 0, 0);
  a.core().refresh();
  w.wait(200);
  std::vector<std::string> looks;
  for (auto& e : w.full())
    if (e.find(":look") != std::string::npos) looks.push_back(e);
  // refresh gives two resting redraws 60 ms apart, at 1001 and 1061, after which the RedrawButton
  // timer is stopped.
  EXPECT_EQ(looks, (std::vector<std::string>{"A:look 0@1001", "A:look 0@1061"}));
  EXPECT_FALSE(a.running(ButtonTimer::RedrawButton));
}

TEST(ButtonCore, ValueSetBeforeTheSurfaceExistsShowsOnceItDoes) {
  FakeWindow w;
  // A 0 × 0 button has no surface. The Value set before the resize is drawn as look 2 once the
  // resize gives it one.
  FakeButton& a = w.add("A", ButtonKind::TButton, 0, 0, 0, 0);
  a.core().setStyle(11);
  a.core().setMode(2);
  a.core().setValue(true);
  w.take();
  a.core().resize(66, 21);
  EXPECT_EQ(w.take(), (std::vector<std::string>{"A:look 2"}));
}

TEST(ButtonCore, KeyboardClickOnACheckButtonShowsTheNewState) {
  FakeWindow w;
  FakeButton& a = w.add("A", ButtonKind::Command, 0, 0);
  a.core().setMode(1);
  w.take();
  a.core().keyDown(32, 0);
  auto log = w.take();
  ASSERT_FALSE(log.empty());
  // Space in mode 1 raises Click first and then draws the toggled state, look 2.
  EXPECT_EQ(log[0], "A:Click");
  EXPECT_EQ(log[1], "A:look 2");
}

}  // namespace
}  // namespace vindel::controls
