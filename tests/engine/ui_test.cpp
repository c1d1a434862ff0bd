/*
 * Checks the UI from layout through drawing order and hit testing to the behaviour of buttons,
 * sliders, masks, groups and rich text. UiScene builds canvases and rects in the active scene and
 * owns the EventSystem that the tests feed with points. A RectTransform works out its rect from
 * its parent's, and ButtonAt and the pointer calls depend on those rects, on the drawing order and
 * on which objects are active and enabled. The scene needs a live Engine, so the fixtures hold one
 * and create it before their objects. Coordinates start at the bottom left with y upwards.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawOrder.h"

namespace {

using engine::Button;
using engine::Canvas;
using engine::CanvasGroup;
using engine::GameObject;
using engine::Image;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

// By default a 100 by 100 rect at the centre of its parent. The tests fill it by position, so the
// order of the fields matters.
struct Layout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition{};
};

// The anchors span the whole parent and nothing is added to the size, so the rect equals the
// parent's.
constexpr Layout kStretch{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {}};

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// Holds no Engine itself, so whoever uses the helpers must have one alive first.
class UiScene {
public:
    engine::Scene& scene() { return engine::SceneManager::Get().GetActiveScene(); }

    // The canvas is the root of a layout: its reference size is what the rects below it are
    // measured against, 1280 by 720 in landscape.
    GameObject& AddCanvas(const std::string& name, int sortingOrder = 0, Vector2 size = Canvas::kLandscapeSize) {
        GameObject& object = scene().CreateObject(name);
        auto& canvas = object.AddComponent<Canvas>();
        canvas.sortingOrder = sortingOrder;
        canvas.referenceSize = size;
        object.AddComponent<RectTransform>();
        return object;
    }

    GameObject& AddRect(const std::string& name, GameObject& parent, const Layout& layout) {
        GameObject& object = scene().CreateObject(name, &parent);
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = layout.anchorMin;
        rect.anchorMax = layout.anchorMax;
        rect.pivot = layout.pivot;
        rect.sizeDelta = layout.sizeDelta;
        rect.anchoredPosition = layout.anchoredPosition;
        return object;
    }

    Button& AddButton(const std::string& name, GameObject& parent, const Layout& layout) {
        GameObject& object = AddRect(name, parent, layout);
        object.AddComponent<Image>();
        return object.AddComponent<Button>();
    }

    // Remembers the press between PointerDown and PointerUp, so the calls of one gesture must go
    // to the same instance.
    engine::EventSystem events;
};

// The UiScene base is constructed before the engine member, so it must not touch the scene in its
// constructor. Fixtures derived from this class may, because the engine exists by then.
class UiTest : public ::testing::Test, public UiScene {
protected:
    engine::Engine engine;
};

struct RectCase {
    const char* name;
    Vector2 canvasSize;
    Layout parent;
    Layout child;
    Rect expected;
};

// The size is the anchors' span of the parent plus sizeDelta. The pivot point lies at the pivot's
// share of that span plus anchoredPosition, and the rect is laid around it.
TEST_F(UiTest, ChildRectFollowsParentAnchorsPivotAndOffsets) {
    // First case: the parent's 100 by 100 centred at (640,360) starts at (590,310), and the offset
    // of 5 gives (595,315). Fourth case: the parent spans y from 360 to 460. The child's width is
    // half of 1280 plus 10 = 650 and its height 100 - 20 = 80. Its pivot is the top left, so its
    // top stays at 460 and y is 380.
    const std::vector<RectCase> cases{
        {"fixed size in a centred parent",
         Canvas::kLandscapeSize,
         {},
         {{0, 0}, {0, 0}, {0, 0}, {20, 10}, {5, 5}},
         {595, 315, 20, 10}},
        {"stretched inside a stretched parent with margins",
         Canvas::kLandscapeSize,
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {}},
         {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {}},
         {20, 10, 1240, 350}},
        {"centred in a parent pinned to the top-right corner",
         Canvas::kLandscapeSize,
         {{1, 1}, {1, 1}, {1, 1}, {200, 100}, {-10, -10}},
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 50}, {10, 0}},
         {1155, 635, 50, 50}},
        {"partial stretch with a top-left pivot",
         Canvas::kLandscapeSize,
         {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 100}, {0, 50}},
         {{0.25f, 0}, {0.75f, 1}, {0, 1}, {10, -20}, {}},
         {320, 380, 650, 80}},
        {"stretch fills a portrait canvas", Canvas::kPortraitSize, kStretch, kStretch, {0, 0, 720, 1280}},
    };
    // The canvases of earlier passes stay in the scene. That does no harm here, since a rect
    // depends just on its own ancestors.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& canvas = AddCanvas("Canvas", 0, c.canvasSize);
        GameObject& parent = AddRect("Parent", canvas, c.parent);
        GameObject& child = AddRect("Child", parent, c.child);
        ExpectRect(child.GetComponent<RectTransform>()->rect(), c.expected);
    }
}

// A panel popping in shrinks with everything on it, about its own pivot.
TEST_F(UiTest, ScaleShrinksTheRectAndItsChildrenAboutThePivot) {
    // With the corner pivot the parent keeps its corner at (640,360) and shrinks to 100 by 100, so
    // its centre is (690,410). The child, halved to 20 by 10 around that point, starts at
    // (680,405).
    const struct {
        const char* name;
        Vector2 pivot;
        float scale;
        Rect parent;
        Rect child;
    } cases[] = {
        {"unscaled", {0.5f, 0.5f}, 1, {540, 260, 200, 200}, {620, 350, 40, 20}},
        {"half size about the centre", {0.5f, 0.5f}, 0.5f, {590, 310, 100, 100}, {630, 355, 20, 10}},
        {"half size about the bottom-left corner", {0, 0}, 0.5f, {640, 360, 100, 100}, {680, 405, 20, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& canvas = AddCanvas("Canvas");
        GameObject& parent = AddRect("Parent", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, c.pivot, {200, 200}, {}});
        parent.transform().SetLocalScale({c.scale, c.scale, 1});
        GameObject& child = AddRect("Child", parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {}});
        ExpectRect(parent.GetComponent<RectTransform>()->rect(), c.parent);
        ExpectRect(child.GetComponent<RectTransform>()->rect(), c.child);
        // The child's own scale is left alone, so the value read here comes from the parent. Both
        // 1 and 0.5 are exact in a float, so plain equality works.
        EXPECT_EQ(child.GetComponent<RectTransform>()->lossyScale().y, c.scale);
    }
}

TEST_F(UiTest, ObjectWithoutRectTransformPassesItsParentRectThrough) {
    GameObject& canvas = AddCanvas("Canvas");
    GameObject& panel = AddRect("Panel", canvas, {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {}});
    // Created without a RectTransform. The child below it must stretch over the panel, the left
    // half of the canvas at 640 by 720, and not over an empty rect.
    GameObject& group = scene().CreateObject("Group", &panel);
    GameObject& child = AddRect("Child", group, kStretch);
    ExpectRect(child.GetComponent<RectTransform>()->rect(), {0, 0, 640, 720});
}

TEST(RectTest, ContainsIsHalfOpenSoNeighboursNeverShareAPoint) {
    const Rect left{0, 0, 100, 50};
    const Rect right{100, 0, 100, 50};
    // Lies on the shared border at x = 100. The lower edges belong to a rect and the upper ones
    // don't, so the point is in the right rect alone.
    const Vector2 edge{100, 25};
    EXPECT_FALSE(left.Contains(edge));
    EXPECT_TRUE(right.Contains(edge));
    EXPECT_TRUE(left.Contains({0, 0}));
    EXPECT_FALSE(left.Contains({50, 50}));
}

// A menu with a Play button (and its icon) and a full-screen Cover panel
// drawn after it, hidden until a case shows it.
class HitFixture : public UiScene {
public:
    // The icon has an Image of its own over the centre of Play, so a hit there meets the icon
    // first and has to be traced up to the button. Cover is created after Menu under the same
    // canvas, which puts it on top once shown. An Engine must exist before this runs.
    HitFixture() {
        canvas = &AddCanvas("Canvas");
        menu = &AddRect("Menu", *canvas, kStretch);
        play = &AddButton("Play", *menu, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 80}, {}});
        AddRect("Icon", play->gameObject(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 20}, {}})
            .AddComponent<Image>();
        cover = &AddRect("Cover", *canvas, kStretch);
        cover->AddComponent<Image>();
        cover->SetActive(false);
    }
    Vector2 playCentre() const { return play->gameObject().GetComponent<RectTransform>()->center(); }

    GameObject* canvas;
    GameObject* menu;
    Button* play;
    GameObject* cover;
};

// The arrange step changes a freshly built fixture. With hits false the expected answer is no
// button at all.
struct HitCase {
    const char* name;
    std::function<void(HitFixture&)> arrange;
    bool hits;
};

// Found by GoogleTest through the parameter's namespace. Without it a failing case would be
// printed as raw bytes.
void PrintTo(const HitCase& c, std::ostream* out) { *out << c.name; }

// "covered by a panel" -> "CoveredByAPanel"
std::string TestName(const std::string& words) {
    // GoogleTest accepts no spaces or punctuation in the name of a parameterised case. The names
    // must also be unique, so two cases may not differ in punctuation or spacing alone.
    std::string name;
    bool upper = true;
    for (const char c : words) {
        // A run of separators raises the flag once, so "uncovered, through" becomes
        // "UncoveredThrough".
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}

class ButtonHitTest : public ::testing::TestWithParam<HitCase> {
protected:
    // Built before the test body runs, and the HitFixture created there relies on it.
    engine::Engine engine;
};

TEST_P(ButtonHitTest, FindsOnlyAReachableUsableButton) {
    HitFixture ui;
    GetParam().arrange(ui);
    EXPECT_EQ(ui.events.ButtonAt(ui.playCentre()), GetParam().hits ? ui.play : nullptr);
}

// Each case runs with its own engine and HitFixture, so what one of them hides or disables doesn't
// reach the next.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonHitTest,
    ::testing::Values(
        HitCase{"uncovered, through its own icon", [](HitFixture&) {}, true},
        HitCase{"covered by a panel", [](HitFixture& ui) { ui.cover->SetActive(true); }, false},
        HitCase{"panel image is not a raycast target",
                [](HitFixture& ui) {
                    ui.cover->SetActive(true);
                    // Cover is still drawn over Play here, but its image no longer takes hits, so
                    // the point falls through to the button.
                    ui.cover->GetComponent<Image>()->raycastTarget = false;
                },
                true},
        HitCase{"panel image disabled",
                [](HitFixture& ui) {
                    ui.cover->SetActive(true);
                    ui.cover->GetComponent<Image>()->SetEnabled(false);
                },
                true},
        HitCase{"panel group lets rays through",
                [](HitFixture& ui) {
                    ui.cover->SetActive(true);
                    // The group sits on the cover itself and lets the point through although the
                    // image remains a raycast target.
                    ui.cover->AddComponent<CanvasGroup>().blocksRaycasts = false;
                },
                true},
        HitCase{"button inactive", [](HitFixture& ui) { ui.play->gameObject().SetActive(false); }, false},
        HitCase{"parent inactive", [](HitFixture& ui) { ui.menu->SetActive(false); }, false},
        HitCase{"not interactable", [](HitFixture& ui) { ui.play->interactable = false; }, false},
        HitCase{"button component disabled", [](HitFixture& ui) { ui.play->SetEnabled(false); }, false},
        HitCase{"ancestor group not interactable",
                [](HitFixture& ui) { ui.menu->AddComponent<CanvasGroup>().interactable = false; }, false},
        HitCase{"disabled group has no effect",
                [](HitFixture& ui) {
                    // The group would block the button, as in the case before, but a disabled
                    // group doesn't count.
                    auto& group = ui.menu->AddComponent<CanvasGroup>();
                    group.interactable = false;
                    group.SetEnabled(false);
                },
                true},
        HitCase{"canvas disabled", [](HitFixture& ui) { ui.canvas->GetComponent<Canvas>()->SetEnabled(false); }, false},
        HitCase{"world-space canvas",
                [](HitFixture& ui) { ui.canvas->GetComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace; },
                false}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return TestName(info.param.name); });

TEST_F(UiTest, HigherSortingOrderIsOnTopWhateverTheCreationOrder) {
    // The popup is created second in both passes, so the pass with -1 shows that the sorting order
    // decides and not the order of creation.
    for (const int popupOrder : {1, -1}) {
        SCOPED_TRACE(popupOrder);
        GameObject& menu = AddCanvas("MenuCanvas", 0);
        Button& play = AddButton("Play", menu, kStretch);
        GameObject& popup = AddCanvas("PopupCanvas", popupOrder);
        Button& close = AddButton("Close", popup, kStretch);
        EXPECT_EQ(events.ButtonAt({640, 360}), popupOrder > 0 ? &close : &play);
        // Both canvases fill the screen, so any left over from the first pass could take the hit
        // in the second. Destroy needs the flush to take effect before the next pass.
        scene().Destroy(menu);
        scene().Destroy(popup);
        scene().FlushDestroyed();
    }
}

// A scroll window: a button scrolled out of it is neither seen nor touched there.
TEST_F(UiTest, AMaskLimitsWhereItsDescendantsAreHit) {
    GameObject& canvas = AddCanvas("Canvas");
    // Spans x from 100 to 500 and y from 100 to 300.
    GameObject& window = AddRect("Window", canvas, {{0, 0}, {0, 0}, {0, 0}, {400, 200}, {100, 100}});
    window.AddComponent<engine::RectMask>();
    GameObject& content = AddRect("Content", window, {{0, 0}, {0, 0}, {0, 0}, {400, 600}, {0, 0}});
    Button& inside = AddButton("Inside", content, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {50, 50}});
    // The content shares the window's corner at (100,100), so this button covers y from 450 to
    // 550. The point (200,500) is on the button but above the window's upper edge at 300.
    Button& outside = AddButton("Outside", content, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {50, 350}});
    EXPECT_EQ(events.ButtonAt({200, 200}), &inside);
    EXPECT_EQ(events.ButtonAt({200, 500}), nullptr) << "outside the window";
    EXPECT_FALSE(engine::RectMask::Shows(outside.gameObject(), {200, 500}));
    EXPECT_EQ(engine::RectMask::ClipOf(inside.gameObject()), (Rect{100, 100, 400, 200}));
    // The same point now finds the button, which shows that the mask alone had kept it from being
    // hit.
    window.GetComponent<engine::RectMask>()->SetEnabled(false);
    EXPECT_EQ(events.ButtonAt({200, 500}), &outside) << "a disabled mask clips nothing";
}

TEST_F(UiTest, DrawOrderIsDepthFirstWithinCanvasesSortedByOrder) {
    GameObject& top = AddCanvas("Top", 1);
    GameObject& a1 = AddRect("a1", top, kStretch);
    GameObject& bottom = AddCanvas("Bottom", 0);
    GameObject& b1 = AddRect("b1", bottom, kStretch);
    GameObject& b1child = AddRect("b1child", b1, kStretch);
    GameObject& b2 = AddRect("b2", bottom, kStretch);
    GameObject& hidden = AddRect("hidden", bottom, kStretch);
    hidden.SetActive(false);
    // Bottom comes first because of its lower sorting order although Top was created earlier. Each
    // object precedes its children, b1child comes before its parent's next sibling b2, and the
    // inactive object is left out.
    const std::vector<GameObject*> expected{&bottom, &b1, &b1child, &b2, &top, &a1};
    EXPECT_EQ(engine::UiDrawOrder::Collect(engine::SceneManager::Get().loadedScenes()), expected);
}

class PointerTest : public UiTest {
protected:
    // Yes covers x from 100 to 200 and No from 300 to 400, with a gap between them. The listeners
    // count into this fixture, so the buttons must not be clicked after it is gone.
    PointerTest() {
        GameObject& canvas = AddCanvas("Canvas");
        yes = &AddButton("Yes", canvas, {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {100, 100}});
        no = &AddButton("No", canvas, {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {300, 100}});
        yes->AddListener([this] { ++yesClicks; });
        no->AddListener([this] { ++noClicks; });
    }
    Vector2 centre(const Button& b) const { return b.gameObject().GetComponent<RectTransform>()->center(); }

    Button* yes;
    Button* no;
    int yesClicks = 0;
    int noClicks = 0;
};

// The press alone shows the button as pressed, and the click comes with the release. That release
// ends the press, so a second PointerUp on the same spot finds nothing to click.
TEST_F(PointerTest, DownAndUpOnTheSameButtonClicksOnce) {
    events.PointerDown(centre(*yes));
    EXPECT_TRUE(yes->pressed());
    EXPECT_EQ(yesClicks, 0);
    events.PointerUp(centre(*yes));
    EXPECT_EQ(yesClicks, 1);
    EXPECT_FALSE(yes->pressed());
    events.PointerUp(centre(*yes));
    EXPECT_EQ(yesClicks, 1);
}

TEST_F(PointerTest, ReleasingElsewhereClicksNothing) {
    events.PointerDown(centre(*yes));
    // Leaving the button drops its pressed look but not the press itself. No was not where the
    // press began, so the release over it counts for neither button.
    events.PointerMove(centre(*no));
    EXPECT_FALSE(yes->pressed());
    events.PointerUp(centre(*no));
    EXPECT_EQ(yesClicks, 0);
    EXPECT_EQ(noClicks, 0);
    EXPECT_FALSE(no->pressed());
}

TEST_F(PointerTest, SlidingOffAndBackStillClicks) {
    events.PointerDown(centre(*yes));
    // A point off both buttons. The press stays tied to Yes, so coming back shows it pressed again
    // and the release clicks.
    events.PointerMove({5, 5});
    events.PointerMove(centre(*yes));
    EXPECT_TRUE(yes->pressed());
    events.PointerUp(centre(*yes));
    EXPECT_EQ(yesClicks, 1);
}

TEST_F(PointerTest, ButtonDeactivatedWhileHeldDoesNotClick) {
    events.PointerDown(centre(*yes));
    // The state is judged at the release, not at the press. A direct Click on the inactive button
    // is refused too and returns false.
    yes->gameObject().SetActive(false);
    events.PointerUp(centre(*yes));
    EXPECT_EQ(yesClicks, 0);
    EXPECT_FALSE(yes->Click());
}

TEST_F(UiTest, ListenerAddedDuringAClickHearsOnlyTheNextOne) {
    GameObject& canvas = AddCanvas("Canvas");
    Button& button = AddButton("Go", canvas, kStretch);
    int late = 0;
    // Each click adds one more inner listener while the listeners are being called. The first
    // click finds none to run, and the second runs the one added by the first but not the one it
    // adds itself, hence 1.
    button.AddListener([&] { button.AddListener([&] { ++late; }); });
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(late, 0);
    button.Click();
    EXPECT_EQ(late, 1);
    button.RemoveAllListeners();
    // Click still reports true with no listeners left: the result tells that the button could be
    // clicked, not that somebody heard it.
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(late, 1);
}

class SliderTest : public UiTest {
protected:
    SliderTest() {
        GameObject& canvas = AddCanvas("Canvas");
        // Covers x from 100 to 500, so a pointer at x sets the value (x - 100) / 400, clamped to
        // between 0 and 1.
        GameObject& object = AddRect("Volume", canvas, {{0, 0}, {0, 0}, {0, 0}, {400, 40}, {100, 100}});
        slider = &object.AddComponent<engine::Slider>();
        slider->AddListener([this](float v) { heard.push_back(v); });
    }
    engine::Slider* slider;
    std::vector<float> heard;
};

// x = 200 gives 0.25, and the move that changes y alone notifies nobody. x = 400 gives 0.75. x =
// 900 is far outside the slider, but the drag goes on and the value stops at 1. The release at the
// same place adds no further notice.
TEST_F(SliderTest, DragSetsValueFromXAndNotifiesOncePerChange) {
    events.PointerDown({200, 120});
    events.PointerMove({200, 130});
    events.PointerMove({400, 110});
    events.PointerMove({900, 110});
    events.PointerUp({900, 110});
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(SliderTest, DragStopsWhenThePointerIsReleased) {
    events.PointerDown({200, 120});
    events.PointerUp({200, 120});
    // Would give 0.75 if the slider were still held.
    events.PointerMove({400, 120});
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
}

TEST_F(SliderTest, NonInteractableSliderIgnoresThePointer) {
    slider->interactable = false;
    // Halfway along the slider, so a usable one would have gone to 0.5.
    events.PointerDown({300, 120});
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SliderTest, SetValueClampsAndOnlyNotifiesRealChanges) {
    // Clamped to 1 before the comparison with the old value, so the next call, which sets 1, is no
    // change and stays silent. The call after it clamps to 0 without a notice.
    slider->SetValue(2);
    slider->SetValue(1);
    slider->SetValueWithoutNotify(-3);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(heard, (std::vector<float>{1.0f}));
}

TEST(TextTest, PlainTextStripsOnlyKnownRichTextTags) {
    // Known tags go even when they are never closed, and the text between them stays. A lone "<",
    // a pair of brackets with spaces inside and an unknown tag are ordinary text.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<color=#FF0000>5</color>", "5"},
        {"Level <b>3</b> of <i>20</i>", "Level 3 of 20"},
        {"<size=30>Big</size> text", "Big text"},
        {"<color=red>unclosed", "unclosed"},
        {"a < b > c", "a < b > c"},
        {"<unknown>x</unknown>", "<unknown>x</unknown>"},
        {"tail <", "tail <"},
    };
    // Must come before the scene is asked for an object.
    engine::Engine engine;
    auto& text = engine::SceneManager::Get().GetActiveScene().CreateObject("Label").AddComponent<engine::Text>();
    for (const auto& [written, plain] : cases) {
        text.text = written;
        EXPECT_EQ(text.PlainText(), plain) << written;
        // Reading the plain text must leave the written text, tags included, as it was.
        EXPECT_EQ(text.text, written);
    }
}

TEST_F(UiTest, GroupAlphaMultipliesDownTheTreeAndSkipsDisabledGroups) {
    GameObject& canvas = AddCanvas("Canvas");
    GameObject& panel = AddRect("Panel", canvas, kStretch);
    GameObject& row = AddRect("Row", panel, kStretch);
    GameObject& cell = AddRect("Cell", row, kStretch);
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    row.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& off = cell.AddComponent<CanvasGroup>();
    // An alpha of 0 would blank the cell if the disabled group counted. The cell's value is 0.5 *
    // 0.5 = 0.25 from row and panel. The panel sees just its own 0.5, since groups below it have
    // no say, and the canvas has no group and stays at 1.
    off.alpha = 0;
    off.SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(cell), 0.25f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(panel), 0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(canvas), 1.0f);
}

TEST_F(UiTest, FillAmountIsClamped) {
    auto& image = AddRect("Bar", AddCanvas("Canvas"), kStretch).AddComponent<Image>();
    // Values beyond either end are pulled back to 1 or 0, and those between are kept as they are.
    image.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
    image.SetFillAmount(-0.2f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);
    image.SetFillAmount(0.3f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.3f);
}

}  // namespace
