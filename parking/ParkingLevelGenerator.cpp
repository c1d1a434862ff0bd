/*
 * Lays out each level's route, obstacles, triggers and platforms in code, from nothing but the
 * level's index. The index picks a theme, a seed, a clearance and a reward; the theme's function
 * then drives a RouteBuilder through straights, arcs, climbs and rides. Only when the route is
 * complete is it copied into the level and a LevelDraft made from that level, which adds rows,
 * gates, decks, the bay and the lot's walls. Plan carries the state these steps share, including
 * the random sequence, so an added, dropped or moved draw changes what follows it in that level
 * but leaves other levels alone.
 */
#include "parking/ParkingLevelGenerator.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "parking/LevelDraft.h"
#include "parking/ParkingLevelWriter.h"
#include "parking/RouteBuilder.h"

namespace parking {
namespace {

// The bus every level leaves room for: the garage's longest (whose front
// swings out furthest and whose overhangs reach lowest over a ramp's foot),
// as wide as the widest and as tall as the tallest.
constexpr float kLongestBus = 18.0f;
constexpr float kLongestWheelbase = 9.0f;
constexpr float kWidestBus = 2.55f;
constexpr float kTallestBus = 4.25f;
constexpr float kLowestFloor = 0.43f;
constexpr float kLongestTrack = 2.1f;
constexpr float kTandemSpan = 2.0f;
constexpr float kWidestTurn = 13.35f;
constexpr float kWeakestClimb = 7.5f;

// The room left between the bus and the nearest hurdle: generous on the
// first level, shrinking to the last; the last levels are tighter than any
// before them.
constexpr float kFirstClearance = 1.0f;
constexpr float kLastOpenClearance = 0.5f;
constexpr float kFirstHardClearance = 0.42f;
constexpr float kLastClearance = 0.3f;
constexpr int kHardLevels = 20;

// Turn radii the bus's rear axle follows, in metres.
constexpr float kTightRadius = 15.0f;
constexpr float kEasyRadius = 24.0f;
// Straight run a bus needs to line up with a bay, gate or platform.
constexpr float kAlign = 24.0f;

constexpr float kPlateThickness = 0.3f;
// Added once to the bus's width and length, so a centred bus has half of it, 0.7 m, on each side
// beyond its clearance.
constexpr float kPlateRoom = 1.4f;
constexpr float kPadHeight = 1.0f;
constexpr float kPadDepth = 1.0f;
constexpr float kGateHeight = 1.2f;
constexpr float kGateDepth = 0.4f;
constexpr float kGateGap = 0.4f;
constexpr float kLiftSeconds = 3.0f;
constexpr float kRampSeconds = 2.0f;
constexpr float kSliderSeconds = 3.0f;
constexpr float kFerrySeconds = 4.0f;
constexpr float kRampStow = 6.0f;
// Ramps stay below the longest bus's approach and departure angles (about 5°).
constexpr float kGentlestRamp = 3.5f;
constexpr float kSteepestRamp = 4.5f;
constexpr float kRailHeight = 0.8f;
constexpr float kRailThickness = 0.3f;
// The gate before a ramp, past the bus's bumper when it waits.
constexpr float kRampGateGap = 1.5f;
constexpr float kRampGateRoom = 3.0f;
constexpr float kDeckOverlap = 0.2f;
// Degrees in one radian: multiply by it to get degrees, divide by it to get radians for the
// trigonometric functions.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// Trigger kinds as they are stored in the level data, so changing a number changes the generated
// levels. The lift uses kTop going up and kBottom going down, the slider and the ramp kFront, the
// ferry kFrontFrwd; kChild marks the pad covering a plate, and kControls the pads that give the
// driving controls back.
constexpr int kTop = 0;
constexpr int kBottom = 1;
constexpr int kFront = 2;
constexpr int kFrontFrwd = 3;
constexpr int kControls = 4;
constexpr int kChild = 5;

enum class Theme { kWideBay, kNarrowGap, kTightTurn, kReverse, kLift, kRamp, kMoving };

// A theme's run of levels. It stores only where the run starts; the run ends where the next
// entry's first begins, or at kLevelCount for the last entry.
struct ThemeSpan {
    Theme theme;
    int first;
    int bonus;  // extra coins for the kind of level
    // Indexed by the level's position within its theme. Slots without a title hold null, which
    // must not be appended to a string, so a theme needs at least as many titles as it has levels,
    // and can't have more than 20 levels.
    std::array<const char*, 20> titles;
};

// Entries must stay in ascending order of first, starting at 0, because SpanOf stops at the first
// entry that begins beyond the index. Moving one theme's first also changes the length, and so the
// progress steps, of the theme before it.
constexpr std::array<ThemeSpan, 7> kThemes{{
    {Theme::kWideBay,
     0,
     0,
     {"First Stop", "The Open Forecourt", "Depot Corner", "Morning Bay", "Reverse Gear School", "Market Square",
      "The Long Bay", "Terminal Lane", "Sunny Side Bay", "The Easy Bend"}},
    {Theme::kNarrowGap,
     10,
     40,
     {"The Narrow Gate",
      "Cone Alley",
      "Barrier Slalom",
      "Needle's Eye",
      "The Tight Squeeze",
      "Zigzag Row",
      "Gatekeeper",
      "Two Gates Road",
      "Slalom Street",
      "The Chicane",
      "Kerbside Weave",
      "Threading Cones",
      "The Double S",
      "Gap Runner",
      "Orange Line",
      "The Gauntlet",
      "Snake Lane",
      "Triple Gate",
      "The Eye of the Needle",
      "Slalom Master"}},
    {Theme::kTightTurn,
     30,
     80,
     {"Hairpin Yard", "The Elbow", "Pillar Corner", "U-Turn Alley", "Dogleg", "The Tight Loop", "Corner Pocket",
      "Switchback", "Wall Hugger", "The Narrow Bend", "Back and Round", "Square Turn", "The Horseshoe",
      "Turning Circle", "Corkscrew Court"}},
    {Theme::kReverse,
     45,
     120,
     {"Back It In", "The Rear View", "Reverse Row", "Backwards Bay", "Into the Slot", "Mirror Check",
      "The Reverse Hook", "Tail First", "Car Park Row", "The Backing Bay", "Rear Entry", "The J Turn",
      "Reverse Squeeze", "Last Slot", "Back Street Bay"}},
    {Theme::kLift,
     60,
     160,
     {"Going Up", "The Lift Shaft", "Upper Deck", "Roof Parking", "Sky Bay", "Platform Rise", "Elevator Ride",
      "The Top Floor", "Up and Over", "Lift and Drop", "Double Lift", "Penthouse Bay", "The Freight Lift",
      "High Rise"}},
    {Theme::kRamp,
     74,
     200,
     {"The Ramp", "Up the Slope", "Incline Bay", "Rampway", "The Climb", "Hill Start", "Ramp Gate", "Slope and Turn",
      "Deck Climb", "Steep Street", "The Long Ramp", "Ramp Reverse", "Summit Bay"}},
    {Theme::kMoving,
     87,
     240,
     {"The Slider", "Ferry Crossing", "Side Shift", "River Ferry", "Moving Floor", "Shuttle Deck", "Conveyor Bay",
      "The Crossing", "Drift Across", "Ferry and Slide", "Grand Transfer", "The Last Ferry", "Busline Finale"}},
}};

constexpr int kRewardBase = 120;
constexpr int kRewardPerLevel = 18;
constexpr int kRewardStep = 10;
constexpr int kWobbleSpread = 5;
constexpr int kWobblePrime = 37;

// Walks forward while the next theme has already begun: index 35 passes 10 and 30, stops before 45
// and gives kTightTurn. The result refers into kThemes itself, which Make relies on to reach the
// following entry by address.
const ThemeSpan& SpanOf(int index) {
    std::size_t t = 0;
    while (t + 1 < kThemes.size() && kThemes[t + 1].first <= index) ++t;
    return kThemes[t];
}

// Deterministic on every platform, unlike the standard distributions. Two
// draws in one expression come in the order the compiler picks, so each is
// drawn into a name first: every compiler lays out the same levels.
class Random {
public:
    // A xorshift state of zero would stay zero for good, so 1 is added to keep seed 0 from
    // producing it. The multiplication spreads neighbouring seeds far apart, so that neighbouring
    // levels don't begin with similar states.
    explicit Random(int seed) : state_(static_cast<std::uint32_t>(seed) * 2654435761u + 1u) {}
    // Advances the state by one xorshift step and scales its upper 24 bits, which a float holds
    // exactly, to a fraction from 0 up to but not including 1. Rounding in the final sum can still
    // give high itself.
    float Between(float low, float high) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        constexpr float kScale = 1.0f / 16777216.0f;
        return low + (high - low) * static_cast<float>(state_ >> 8) * kScale;
    }
    float Side() { return Between(0, 1) < 0.5f ? -1.0f : 1.0f; }
    // Gives 0 to count - 1. The min catches the case where Between rounds up to count, which would
    // otherwise index past the end of an array; count must be at least 1.
    int Below(int count) { return std::min(count - 1, static_cast<int>(Between(0, static_cast<float>(count)))); }

private:
    std::uint32_t state_;
};

// Shared state of one level while it is laid out.
BusEnvelope Envelope(float clearance) {
    // Grows the bus by the clearance on both ends and both sides but only once in height, as there
    // is no room to leave beneath it. With a clearance of 0.5 the box is 19 long, 3.55 wide and
    // 4.75 tall.
    BusEnvelope e;
    e.length = kLongestBus + 2 * clearance;
    e.width = kWidestBus + 2 * clearance;
    e.height = kTallestBus + clearance;
    e.wheelbase = kLongestWheelbase;
    // Treats front and rear overhang as equal: (18 - 9) / 2 = 4.5 m, plus the clearance behind.
    e.rearOverhang = (kLongestBus - kLongestWheelbase) / 2 + clearance;
    e.floor = kLowestFloor;
    e.track = kLongestTrack;
    e.rearWheelSpan = kTandemSpan;
    e.minTurnRadius = kWidestTurn;
    e.maxGrade = kWeakestClimb;
    e.middleAhead = kLongestWheelbase / 2;
    return e;
}

// Everything a theme function works on. The members are filled by position in Make, so their order
// matters there.
struct Plan {
    int index;
    float progress;  // 0 at the start of its theme, 1 at its end
    Random random;
    ParkingLevel level;
    RouteBuilder route;
    BusEnvelope bus;

    // Index of the route's latest point, kept by the themes to say later where a row, gate or deck
    // begins or ends. The route must hold at least one point, or the subtraction would wrap round.
    std::size_t Here() const { return route.Points().size() - 1; }
    float Heading() const { return route.Last().heading; }
    engine::Vector3 Position() const { return route.Last().position; }
    // The body's middle, ahead of the rear axle the route follows.
    engine::Vector3 Body() const { return Position() + route.Ahead(BodyOffset()); }
    // Distance from the rear axle to the body's middle. The clearance cancels out: at 0.5 it is 19
    // / 2 - 5 = 4.5 m, the same as at 0.
    float BodyOffset() const { return bus.length / 2 - bus.rearOverhang; }
    float PlateWidth() const { return bus.width + kPlateRoom; }
    float PlateLength() const { return bus.length + kPlateRoom; }
};

// Takes a point on the floor and raises the box by half its height, so that it stands on the floor
// instead of being sunk into it. Gate does the same.
LevelBox Pad(engine::Vector3 floor, float heading, float width, float depth) {
    return {floor + engine::Vector3{0, kPadHeight / 2, 0}, {width, kPadHeight, depth}, heading, "pad"};
}

LevelBox Gate(engine::Vector3 floor, float heading, float width) {
    return {floor + engine::Vector3{0, kGateHeight / 2, 0}, {width, kGateHeight, kGateDepth}, heading, "barrier"};
}

// A bend of a drawn radius to a drawn side; the side is drawn first.
void Bend(Plan& plan, float shortest, float widest, float degrees) {
    const float side = plan.random.Side();
    plan.route.Arc(plan.random.Between(shortest, widest), side * degrees);
}

// A lead-in: a straight, sometimes a gentle bend, then a run to line up.
void LeadIn(Plan& plan, float radius) {
    plan.route.Straight(plan.random.Between(8, 16));
    if (plan.random.Between(0, 1) < 0.5f) {
        const float side = plan.random.Side();
        plan.route.Arc(radius, side * plan.random.Between(30, 70));
        plan.route.Straight(kAlign);
    }
}

// A flat platform under the bus where it stands, its pads, and the ride.
struct PlateSpec {
    const char* name;
    const char* kind;
    int trigger;
    engine::Vector3 offset;
    float seconds;
};

// The bus stops on it where its bumper meets the pad that starts the ride.
void Plate(Plan& plan, const PlateSpec& plateSpec, const std::string& gate, const std::string& rail) {
    const engine::Vector3 stop = plan.Body();
    const float h = plan.Heading();
    const engine::Vector3 ahead = plan.route.Ahead(1);
    const float width = plan.PlateWidth();
    const float length = plan.PlateLength();
    // Lowered by half its thickness, 0.15 m, so that its upper face is level with the floor the
    // bus drives in on.
    const LevelBox plate{stop - engine::Vector3{0, kPlateThickness / 2, 0}, {width, kPlateThickness, length}, h, ""};
    plan.level.platforms.push_back({plateSpec.name, plateSpec.kind, plate, plateSpec.offset, 0, plateSpec.seconds, 0});
    const engine::Vector3 arrive = stop + plateSpec.offset;
    plan.level.triggers.push_back({Pad(stop, h, width, length), kChild, plateSpec.name, "", ""});
    // The starting pad lies half a bus length ahead of the middle, at the front of the envelope.
    // With a clearance of 0.5 that is 9.5 m ahead, while the plate's edge is at 10.2 m, so the bus
    // is wholly on the plate when it touches the pad.
    plan.level.triggers.push_back(
        {Pad(stop + ahead * (plan.bus.length / 2), h, width, kPadDepth), plateSpec.trigger, plateSpec.name, gate, ""});
    plan.level.triggers.push_back({Pad(arrive, h, width, length), kControls, "", "", rail});
    // The gate stands just past the plate's front edge at the arrival place, and the rail just
    // behind its back edge at the boarding place. The starting pad names the gate and the arrival
    // pad names the rail, so the names must match those in the triggers.
    plan.level.blockers.push_back({gate, Gate(arrive + ahead * (length / 2 + kGateGap), h, width), true});
    plan.level.blockers.push_back({rail, Gate(stop - ahead * (length / 2 + kGateGap), h, width), false});
    plan.route.Ride(plateSpec.offset);
}

void Finish(Plan& plan, LevelDraft& draft, float baySlack, const ObstacleKind& flank) {
    draft.Bay(baySlack, flank);
    draft.LotWalls(plan.level.startYaw, plan.random.Between(3, 10));
}

// Reverse into a bay beside the aisle just driven: past it, then back round.
void ReverseIn(Plan& plan, float radius) {
    // Carries the rear axle past the bay's mouth first; the arc and the last straight are then
    // driven backwards.
    plan.route.Straight(plan.random.Between(4, 10));
    plan.route.Arc(radius, plan.random.Side() * 90, true);
    plan.route.Straight(kAlign, true);
}

void WideBay(Plan& plan) {
    // The tutorial level has no lead-in and no bend: the bus simply backs 28 to 32 m in a straight
    // line.
    if (plan.index == ParkingLevelGenerator::kReverseTutorialLevel) {
        plan.level.reverseTutorial = true;
        plan.route.Straight(kAlign + plan.random.Between(4, 8), true);
    } else {
        LeadIn(plan, plan.random.Between(kEasyRadius, kEasyRadius + 8));
        plan.route.Straight(kAlign);
    }
    plan.level.route = plan.route.Points();
    LevelDraft draft(plan.level, plan.bus);
    // Drawn into a name because the call below also draws a side, and the order of two draws among
    // arguments is not fixed.
    const float room = plan.random.Between(2, 3);
    draft.Row(kCone, 0, draft.Points(), plan.random.Side(), room, 9);
    Finish(plan, draft, 5.0f - 2.0f * plan.progress, kCone);
}

void NarrowGap(Plan& plan) {
    plan.route.Straight(plan.random.Between(10, 16));
    std::vector<std::size_t> gates;
    std::vector<std::pair<std::size_t, float>> bends;
    // Gives one S at the start of the theme, two from about a third of the way and three at the
    // end. The factor is 2.99 and not 3 so that progress 1 still gives 1 + 2 = 3 instead of 4.
    const int esses = 1 + static_cast<int>(plan.progress * 2.99f);
    for (int s = 0; s < esses; ++s) {
        const float side = plan.random.Side();
        const float turn = side * plan.random.Between(20, 35);
        const float radius = plan.random.Between(kTightRadius + 4, kEasyRadius);
        // Two arcs of the same angle and opposite sign, so the bus leaves the S on the heading it
        // had before, moved sideways. The gate then stands halfway along the straight, with 12 m
        // before it and 12 m after.
        for (float sign : {1.0f, -1.0f}) {
            const std::size_t from = plan.Here();
            plan.route.Arc(radius, sign * turn);
            bends.push_back({from, sign * turn > 0 ? 1.0f : -1.0f});
        }
        plan.route.Straight(kAlign / 2);
        gates.push_back(plan.Here());
        plan.route.Straight(kAlign / 2);
    }
    plan.route.Straight(kAlign);
    plan.level.route = plan.route.Points();
    LevelDraft draft(plan.level, plan.bus);
    // Shrinks from 4.45 m to 3.85 m over the theme. It is measured from the widest bus and not
    // from the level's clearance.
    const float gap = kWidestBus + 1.9f - 0.6f * plan.progress;
    for (std::size_t g = 0; g < gates.size(); ++g) draft.Gate(g % 2 ? kCone : kBarrier, gates[g], gap);
    // Slalom cones hug the inside of every bend.
    for (std::size_t b = 0; b < bends.size(); ++b) {
        // A bend's cones run to the start of the next bend; the last bend has no successor and
        // ends at the last gate. The list is never empty, as there is at least one S.
        const std::size_t to = b + 1 < bends.size() ? bends[b + 1].first : gates.back();
        draft.Row(kCone, bends[b].first, to, bends[b].second, 0.2f, 5);
    }
    Finish(plan, draft, 3.0f - 1.6f * plan.progress, kParkedCar);
}

void TightTurn(Plan& plan) {
    plan.route.Straight(plan.random.Between(12, 18));
    const float radius = kTightRadius + 1.5f * (1 - plan.progress);
    // Two turns at first, three from progress 0.4 and four from 0.8.
    const int turns = 2 + static_cast<int>(plan.progress * 2.5f);
    float side = plan.random.Side();
    for (int t = 0; t < turns; ++t) {
        const float turn = plan.random.Between(0, 1) < 0.5f ? 90.0f : 180.0f;
        plan.route.Arc(radius, side * turn);
        plan.route.Straight(plan.random.Between(6, 10));
        // Alternating sides makes the route snake away instead of curling back over itself, as two
        // half turns to the same side would.
        side = -side;
    }
    plan.route.Straight(kAlign);
    const std::size_t corridor = plan.Here();
    plan.level.route = plan.route.Points();
    LevelDraft draft(plan.level, plan.bus);
    const float room = 0.6f - 0.4f * plan.progress;
    const std::array<const ObstacleKind*, 3> inner{&kCone, &kPillar, &kKerb};
    for (float s : {-1.0f, 1.0f}) {
        // Barriers line one side and a drawn kind the other. Only the pass with s = -1 makes a
        // draw, since the conditional skips the other branch.
        const ObstacleKind& kind = s > 0 ? kBarrier : *inner[static_cast<std::size_t>(plan.random.Below(3))];
        draft.Row(kind, 1, corridor, s, room, kind.size.z + 0.5f);
    }
    Finish(plan, draft, 2.4f - 1.0f * plan.progress, kParkedCar);
}

void Reverse(Plan& plan) {
    LeadIn(plan, plan.random.Between(kTightRadius + 2, kEasyRadius));
    plan.route.Straight(kAlign);
    const std::size_t aisle = plan.Here();
    ReverseIn(plan, kTightRadius + 2.0f * (1 - plan.progress));
    plan.level.route = plan.route.Points();
    LevelDraft draft(plan.level, plan.bus);
    // The later half of the theme adds a gate one route point before the aisle's end, 4.05 m wide,
    // to be passed before the backing starts.
    if (plan.progress > 0.5f) draft.Gate(kBarrier, aisle - 1, kWidestBus + 1.5f);
    draft.Row(kKerb, 0, aisle, plan.random.Side(), 0.5f, 4);
    Finish(plan, draft, 2.6f - 1.4f * plan.progress, kParkedCar);
}

void Lift(Plan& plan) {
    const float deck = plan.random.Between(5.0f, 6.5f);
    // From progress 0.6 on a second lift takes the bus back to the ground, and the bay lies below;
    // before that the bay is up on the deck.
    const bool down = plan.progress >= 0.6f;
    LeadIn(plan, plan.random.Between(kTightRadius + 3, kEasyRadius));
    // A slalom on the way to the lift.
    Bend(plan, kTightRadius + 3, kEasyRadius, 45);
    Bend(plan, kTightRadius + 3, kEasyRadius, 45);
    // Half a plate more than the usual run, so that the full 24 m of lining up come before the
    // plate's edge and not its middle.
    plan.route.Straight(kAlign + plan.PlateLength() / 2);
    const float length = plan.PlateLength();
    const float body = plan.BodyOffset();
    Plate(plan, {"Lift", "lift", kTop, {0, deck, 0}, kLiftSeconds}, "LiftGate", "LiftRail");
    // Taken after Plate has moved the route, so this is the arrival point up on the deck. The deck
    // must begin here and not at the point below.
    const std::size_t top = plan.Here();
    plan.route.Straight(length / 2 + plan.random.Between(8, 12));
    if (down) {
        plan.route.Straight(length / 2 + plan.random.Between(6, 12));
        const std::size_t stop = plan.Here();
        // The way between the two lifts is straight, so the distance between the two rear-axle
        // points is also the length driven.
        const float along = engine::Vector3::Distance(plan.route.Points()[top].position, plan.Position());
        Plate(plan, {"Lift2", "lift", kBottom, {0, -deck, 0}, kLiftSeconds}, "ExitGate", "DeckRail");
        plan.route.Straight(length / 2 + kAlign);
        plan.level.route = plan.route.Points();
        LevelDraft draft(plan.level, plan.bus);
        // The deck fills just the space between the plates, measured from the rear axle at the
        // top. With plates 20.4 m long, a body offset of 4.5 and 39.4 m between the stops, it runs
        // from 4.5 + 10.2 = 14.7 to 39.4 + 4.5 - 10.2 = 33.7. Reaching further would put it in the
        // path of a moving plate.
        draft.Deck(top, stop, deck, body + length / 2, along + body - length / 2);
        // Cones line the way down below, where there is ground under them.
        draft.Row(kCone, stop + 1, draft.Points(), plan.random.Side(), 0.6f, 4);
        Finish(plan, draft, 2.4f - plan.progress, kParkedCar);
        return;
    }
    Bend(plan, kTightRadius + 1, kEasyRadius, 90);
    plan.route.Straight(kAlign);
    plan.level.route = plan.route.Points();
    LevelDraft draft(plan.level, plan.bus);
    draft.Deck(top, draft.Points(), deck, body + length / 2);
    draft.Row(kCone, top + 1, draft.Points() - 1, plan.random.Side(), 0.6f, 5);
    Finish(plan, draft, 3.0f - plan.progress, kCone);
}

// A ramp that slides down into place once the bus waits at its gate. The
// pad that hides the controls also gives them back a second later, so the
// bus, braked to rest wherever it stopped, is never left without them;
// the gate holds it until the ramp is down. Rails line both sides.
void Ramp(Plan& plan) {
    const float rise = plan.random.Between(2.2f, 3.2f);
    const float grade = plan.random.Between(kGentlestRamp, kSteepestRamp) / kDegrees;
    // The ground length follows from height and angle: a rise of 2.5 m at 4° needs about 35.8 m.
    const float run = rise / std::tan(grade);
    const float width = plan.PlateWidth();
    LeadIn(plan, plan.random.Between(kTightRadius + 3, kEasyRadius));
    plan.route.Straight(kAlign);
    const float h = plan.Heading();
    const engine::Vector3 ahead = plan.route.Ahead(1);
    const engine::Vector3 bumper = plan.Body() + ahead * (plan.bus.length / 2);
    const LevelBox pad = Pad(bumper, h, width, kPadDepth);
    // Two triggers share one box at the waiting bus's bumper: the first moves the ramp and names
    // the gate, the second gives the controls back.
    plan.level.triggers.push_back({pad, kFront, "Ramp", "RampGate", ""});
    plan.level.triggers.push_back({pad, kControls, "", "", ""});
    plan.level.blockers.push_back({"RampGate", Gate(bumper + ahead * kRampGateGap, h, width), true});
    // The rear axle rolls on until the whole bus has passed the gate's place.
    plan.route.Straight(plan.bus.Lead(false) + kRampGateGap + kRampGateRoom);
    // The ramp's foot, read before the climb moves the route; the ramp's and the rails' places are
    // both measured from it.
    const engine::Vector3 start = plan.Position();
    plan.route.Climb(run, rise);
    const std::size_t top = plan.Here();
    const float slope = std::hypot(run, rise);
    const engine::Vector3 middle = start + ahead * (run / 2);
    // The centre lies half the rise up, less half the thickness measured vertically. Dividing by
    // the cosine accounts for the tilt, so that the upper face, not the middle of the slab,
    // follows the climb.
    const LevelBox ramp{middle + engine::Vector3{0, rise / 2 - kPlateThickness / 2 / std::cos(grade), 0},
                        {width, kPlateThickness, slope},
                        h,
                        ""};
    // The waiting position is 6 m further up along the ramp's own slope; at 4° that is about 5.99
    // m ahead and 0.42 m up. The platform is stored there with the opposite offset, so its ride
    // ends exactly where the route climbs.
    const engine::Vector3 stow = ahead * (kRampStow * std::cos(grade)) +
                                 engine::Vector3{0, kRampStow * std::sin(grade), 0};
    LevelBox stowed = ramp;
    stowed.center += stow;
    plan.level.platforms.push_back({"Ramp", "ramp", stowed, -stow, 0, kRampSeconds, grade * kDegrees});
    for (float side : {-1.0f, 1.0f}) {
        // Half the rail's thickness is added to half the ramp's width, so that the rail's inner
        // face touches the ramp's edge and takes none of its room.
        const engine::Vector3 at = middle + plan.route.Beside(side * (width + kRailThickness) / 2);
        // Upright walls from the ground to 0.8 m above the ramp's top end. They don't tilt, so the
        // rail is highest above the surface at the foot.
        plan.level.walls.push_back({at + engine::Vector3{0, (rise + kRailHeight) / 2, 0},
                                    {kRailThickness, rise + kRailHeight, run},
                                    h,
                                    "rail"});
    }
    plan.route.Straight(plan.random.Between(6, 10));
    if (plan.progress > 0.8f) {
        // Backing round swings the rear axle back a radius: it stays on the deck.
        plan.route.Straight(kTightRadius + 1);
        ReverseIn(plan, kTightRadius + 1);
    } else {
        Bend(plan, kTightRadius + 1, kEasyRadius, 90);
        plan.route.Straight(kAlign);
    }
    plan.level.route = plan.route.Points();
    LevelDraft draft(plan.level, plan.bus);
    // The negative start lets the deck begin 0.2 m before the ramp's top, so that no gap opens at
    // the joint under the wheels.
    draft.Deck(top, draft.Points(), rise, -kDeckOverlap);
    draft.Row(kCone, 0, top - 1, plan.random.Side(), 0.8f, 6);
    Finish(plan, draft, 2.6f - 1.2f * plan.progress, kCone);
}

void Moving(Plan& plan) {
    LeadIn(plan, plan.random.Between(kTightRadius + 3, kEasyRadius));
    plan.route.Straight(kAlign + plan.PlateLength() / 2);
    // Odd levels get the slider and even ones the ferry, so there is at least one ride; past
    // progress 0.6 both are built, one after the other.
    const bool slide = plan.index % 2 == 1 || plan.progress > 0.6f;
    const bool ferry = plan.index % 2 == 0 || plan.progress > 0.6f;
    const float side = plan.random.Side();
    std::size_t ferryFrom = 0;
    if (slide) {
        const engine::Vector3 offset = plan.route.Beside(side * plan.random.Between(10, 16));
        // Worked out before Plate, which moves the route to the arrival place. The barrier belongs
        // 1.5 m past the plate's front edge at the boarding place, to stop a bus that drives on
        // over it.
        const engine::Vector3 end = plan.Body() + plan.route.Ahead(plan.PlateLength() / 2 + 1.5f);
        Plate(plan, {"Slider", "slider", kFront, offset, kSliderSeconds}, "SlideGate", "SlideRail");
        plan.level.hurdles.push_back({end + engine::Vector3{0, kBarrier.size.y / 2, 0},
                                      {kBarrier.size.z * 2, kBarrier.size.y, kBarrier.size.x},
                                      plan.Heading(),
                                      "barrier"});
        // With a ferry to follow, half a plate leaves the slider, 12 m lie between the two, and
        // half a plate more brings the bus to the middle of the ferry.
        plan.route.Straight(ferry ? plan.PlateLength() + kAlign / 2 : plan.PlateLength() / 2 + 8);
    }
    if (ferry) {
        ferryFrom = plan.Here();
        Plate(plan, {"Ferry", "slider", kFrontFrwd, plan.route.Ahead(plan.random.Between(18, 30)), kFerrySeconds},
              "FerryGate", "FerryRail");
        plan.route.Straight(plan.PlateLength() / 2 + 8);
    }
    const std::size_t exit = plan.Here();
    // Turns to the side the slider moved to; the same side decides below which edge is the outside
    // of the bend.
    plan.route.Arc(plan.random.Between(kTightRadius + 1, kEasyRadius), side * 90);
    plan.route.Straight(kAlign);
    plan.level.route = plan.route.Points();
    LevelDraft draft(plan.level, plan.bus);
    if (ferry)
        for (float s : {-1.0f, 1.0f}) draft.Row(kBarrier, ferryFrom, ferryFrom + 2, s, 1.0f, 3);
    // Cones hug the outside of the last bend, where the tail swings.
    draft.Row(kCone, exit, draft.Points() - 1, -side, 0.2f, 5);
    Finish(plan, draft, 2.2f - plan.progress, kParkedCar);
}

ParkingLevel Make(int index) {
    const ThemeSpan& span = SpanOf(index);
    // The first index after this theme. Stepping to the neighbouring entry is valid only because
    // span refers into kThemes and the last entry is handled apart.
    const int next = &span == &kThemes.back() ? ParkingLevelGenerator::kLevelCount : (&span + 1)->first;
    const int position = index - span.first;
    Random random(index + 1);
    // One of eight headings, 0° to 315° in steps of 45°. It is drawn before random is copied into
    // the plan, so the plan's sequence goes on after it instead of repeating it.
    const float yaw = static_cast<float>(random.Below(8)) * 45.0f;
    Plan plan{index,
              static_cast<float>(position) / static_cast<float>(std::max(1, next - span.first - 1)),
              random,
              {},
              RouteBuilder({}, yaw),
              Envelope(ParkingLevelGenerator::Clearance(index))};
    plan.level.index = index;
    plan.level.name = "Level " + std::to_string(index + 1) + ": " + span.titles[static_cast<std::size_t>(position)];
    plan.level.reward = ParkingLevelGenerator::Reward(index);
    plan.level.startYaw = yaw;
    switch (span.theme) {
        case Theme::kWideBay: WideBay(plan); break;
        case Theme::kNarrowGap: NarrowGap(plan); break;
        case Theme::kTightTurn: TightTurn(plan); break;
        case Theme::kReverse: Reverse(plan); break;
        case Theme::kLift: Lift(plan); break;
        case Theme::kRamp: Ramp(plan); break;
        case Theme::kMoving: Moving(plan); break;
    }
    return plan.level;
}

}  // namespace

int ParkingLevelGenerator::Reward(int index) {
    // Varies the reward by -20 to +20 in a pattern that repeats every five levels. Because the
    // swing can outweigh the 18 coins per level, a later level may pay less: index 2 gives 180 and
    // index 3 gives 160.
    const int wobble = ((index * kWobblePrime) % kWobbleSpread - kWobbleSpread / 2) * kRewardStep;
    const int coins = kRewardBase + kRewardPerLevel * index + SpanOf(index).bonus + wobble;
    // Rounds to the nearest ten through integer division: index 11 gives 120 + 198 + 40 + 0 = 358,
    // then 363 / 10 * 10 = 360.
    return (coins + kRewardStep / 2) / kRewardStep * kRewardStep;
}

// The bus's bare measures with no clearance added, for comparing with a real bus.
BusEnvelope ParkingLevelGenerator::LaidOutFor() { return Envelope(0); }

float ParkingLevelGenerator::Clearance(int index) {
    const int open = kLevelCount - kHardLevels;
    if (index < open)
        return kFirstClearance + (kLastOpenClearance - kFirstClearance) * static_cast<float>(index) / (open - 1);
    return kFirstHardClearance +
           (kLastClearance - kFirstHardClearance) * static_cast<float>(index - open) / (kHardLevels - 1);
}

// Each level starts from its own seed, so the list comes out the same on every call and no level
// depends on those made before it.
std::vector<ParkingLevel> ParkingLevelGenerator::Generate() {
    std::vector<ParkingLevel> levels;
    for (int i = 0; i < kLevelCount; ++i) levels.push_back(Make(i));
    return levels;
}

std::string ParkingLevelGenerator::GenerateJson() { return ParkingLevelWriter::ToJson(Generate()); }

}  // namespace parking
