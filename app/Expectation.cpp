/*
 * Judges one scenario statement, already split into words, against the running game. Check picks
 * the form from the first word and the word count, then hands over to a helper that reads the
 * engine's singletons or the event trail. The helpers index the words without testing the count,
 * so they rely on Check having done so. Each answer is Held, Failed or Error, with a detail for
 * the reader. Taking an event is the one check that changes anything: it moves the trail's reading
 * point.
 */
#include "app/Expectation.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "app/DataFolder.h"
#include "app/DecimalText.h"
#include "app/EventTrail.h"
#include "app/ObjectFinder.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Inspector.h"
#include "engine/core/Log.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/sdk/ProgressionAnalytics.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

using Outcome = Expectation::Outcome;
using Result = Expectation::Result;

// A failed event expectation shows at most this many of the events it looked at.
constexpr std::size_t kEventsShown = 12;

// "~" holds within this fraction of the expected value, or this absolute
// amount near zero.
constexpr double kRelativeTolerance = 0.01;
constexpr double kAbsoluteTolerance = 0.01;

Result Held(std::string found = {}) { return {Outcome::Held, std::move(found)}; }
Result Failed(std::string found) { return {Outcome::Failed, std::move(found)}; }
Result Error(std::string why) { return {Outcome::Error, std::move(why)}; }
Result FromBool(bool held, std::string found) { return held ? Held(std::move(found)) : Failed(std::move(found)); }

// Any operator not named here is treated as "~", so words from a script must pass KnownOperator
// first. "=" is exact, with no tolerance for rounding.
bool Compare(double found, const std::string& op, double wanted) {
    if (op == "=") return found == wanted;
    if (op == "<") return found < wanted;
    if (op == ">") return found > wanted;
    if (op == "<=") return found <= wanted;
    if (op == ">=") return found >= wanted;
    return std::abs(found - wanted) <= std::max(kAbsoluteTolerance, kRelativeTolerance * std::abs(wanted));
}

// Keep this list in step with Compare: an operator added only here would silently be compared as
// "~".
bool KnownOperator(const std::string& op) {
    return op == "=" || op == "<" || op == ">" || op == "<=" || op == ">=" || op == "~";
}

}  // namespace

// A known word with the wrong number of words matches no branch and ends in the unknown-form
// error. "no" has no meaning alone; its second word chooses the check.
Result Expectation::Check() const {
    if (words_.empty()) return Error("nothing to expect");
    const std::string& kind = words_[0];
    const std::size_t n = words_.size();
    if (kind == "scene" && n == 2) {
        const std::string& name = engine::SceneManager::Get().GetActiveScene().name();
        return FromBool(name == words_[1], "scene " + name);
    }
    if ((kind == "active" || kind == "inactive" || kind == "absent") && n == 2) return CheckObject();
    if (kind == "text" && n == 3) return CheckText();
    if (kind == "pref" && n == 4) return CheckPref();
    if (kind == "no" && n == 3 && words_[1] == "pref") return CheckNoPref();
    if (kind == "value" && n == 4) return CheckValue();
    if (kind == "timescale" && n == 2) return CheckNumber(engine::Time::Get().timeScale());
    if (kind == "volume" && n == 2) return CheckNumber(engine::AudioListener::Get().volume());
    if (kind == "log" && n == 2) return CheckLog(true);
    if (kind == "no" && n == 3 && words_[1] == "log") return CheckLog(false);
    if (kind == "file" && n == 3) return CheckFile();
    if (kind == "event" && n == 2) return CheckEvent("event", words_[1], true);
    if (kind == "no" && n == 3 && words_[1] == "event") return CheckEvent("event", words_[2], false);
    if (kind == "progression" && n == 3) {
        // Checked before the trail is read, since a misspelt status would match no event and look
        // like one that was not sent.
        if (!engine::ProgressionStatusFromName(words_[1]))
            return Error("progression status must be start, complete or fail");
        return CheckEvent("progression " + words_[1], words_[2], true);
    }
    return Error("unknown expectation form");
}

Result Expectation::CheckObject() const {
    const std::string& kind = words_[0];
    const auto found = ObjectFinder::Find(words_[1]);
    // Handled before the null test below, because finding nothing is success here. Several matches
    // fail as well, and then there may be no single object to name, so the finder's own message is
    // shown.
    if (kind == "absent") {
        if (found.matches == 0) return Held();
        return Failed(found.object ? "present: " + found.object->path() : found.error);
    }
    // An ambiguous name is a mistake in the statement, hence an error; a missing object may still
    // appear, so it is only a failure. "inactive" also needs the object to exist.
    if (!found.object) return found.matches > 1 ? Error(found.error) : Failed(found.error);
    const bool active = found.object->activeInHierarchy();
    // Activity is that of the whole hierarchy: an object switched on under a parent that is
    // switched off counts as inactive.
    return FromBool(active == (kind == "active"), (active ? "active: " : "inactive: ") + found.object->path());
}

Result Expectation::CheckText() const {
    const auto found = ObjectFinder::Find(words_[1]);
    if (!found.object) return found.matches > 1 ? Error(found.error) : Failed(found.error);
    const auto* text = found.object->GetComponent<engine::Text>();
    if (!text) return Failed(found.object->path() + " has no text");
    return FromBool(text->text == words_[2], "\"" + text->text + "\"");
}

Result Expectation::CheckPref() const {
    const std::string& type = words_[1];
    const std::string& key = words_[2];
    const std::string& wanted = words_[3];
    const auto& prefs = engine::PrefsStore::Get();
    // A missing key fails before the type and the wanted value are looked at, so a bad type word
    // is reported only once the key exists.
    if (!prefs.HasKey(key)) return Failed("no pref " + key);
    if (type == "string") {
        const std::string value = prefs.GetString(key, "");
        // The stored type must match as well as the text: an int 5 does not satisfy a string "5".
        return FromBool(prefs.TypeOf(key) == engine::PrefType::String && value == wanted, "\"" + value + "\"");
    }
    const auto number = ParseDecimal(wanted);
    if (!number) return Error("'" + wanted + "' is not a number");
    if (type == "int") {
        if (prefs.TypeOf(key) != engine::PrefType::Int) return Failed(key + " is not an int");
        const int value = prefs.GetInt(key, 0);
        // The int is compared as a double and exactly, so a wanted "3.5" can never hold and "3.0"
        // matches 3.
        return FromBool(value == *number, std::to_string(value));
    }
    if (type == "float") {
        if (prefs.TypeOf(key) != engine::PrefType::Float) return Failed(key + " is not a float");
        const float value = prefs.GetFloat(key, 0);
        // A float widened to double rarely equals the decimal text: 0.1f is not 0.1. The tolerance
        // of "~" absorbs that.
        return FromBool(Compare(value, "~", *number), fmt::format("{:g}", value));
    }
    return Error("pref type must be int, float or string");
}

Result Expectation::CheckNoPref() const {
    const auto& prefs = engine::PrefsStore::Get();
    return FromBool(!prefs.HasKey(words_[2]), "pref " + words_[2] + " is set");
}

Result Expectation::CheckValue() const {
    const std::string& name = words_[1];
    const std::string& op = words_[2];
    const std::string& wanted = words_[3];
    if (!KnownOperator(op)) return Error("unknown operator '" + op + "'");
    auto& inspector = engine::Inspector::Get();
    if (!inspector.Has(name)) return Error("no inspectable value '" + name + "' (see dump values)");
    const engine::InspectValue value = inspector.Read(name);
    const std::string shown = engine::Inspector::ToString(value);
    // Stays empty when the value is none of these three types; the comparison then falls back to
    // text. A bool counts as 1 or 0.
    std::optional<double> found;
    if (const auto* b = std::get_if<bool>(&value)) found = *b ? 1 : 0;
    if (const auto* i = std::get_if<int>(&value)) found = *i;
    if (const auto* d = std::get_if<double>(&value)) found = *d;
    std::optional<double> target = ParseDecimal(wanted);
    // Follows the number parse so the two words get the same 1 and 0 as a bool value. An int of 1
    // therefore also equals "true".
    if (wanted == "true" || wanted == "false") target = wanted == "true" ? 1 : 0;
    if (found && target) return FromBool(Compare(*found, op, *target), shown);
    if (op != "=") return Error("'" + op + "' needs a number on both sides");
    // Reached when either side is not a number: the value's printed form must match the wanted
    // word exactly.
    return FromBool(shown == wanted, shown);
}

Result Expectation::CheckNumber(double found) const {
    const auto wanted = ParseDecimal(words_[1]);
    if (!wanted) return Error("'" + words_[1] + "' is not a number");
    return FromBool(Compare(found, "~", *wanted), fmt::format("{:g}", found));
}

Result Expectation::CheckLog(bool wanted) const {
    // The line is the last word in both forms, "log LINE" and "no log LINE", though its index
    // differs.
    const std::string& line = words_.back();
    const bool present = engine::Log::Get().Contains(line);
    return FromBool(present == wanted, present ? "logged" : "not logged");
}

// A failure lists the events after the reading point, the ones the line looked at.
Result Expectation::CheckEvent(const std::string& kind, const std::string& name, bool wanted) const {
    if (!events_) return Error("events can only be expected in a scenario");
    // Only a wanted event moves the reading point. "no event" looks ahead without consuming, so
    // later lines still see the same events. A wanted event not yet there leaves the point
    // unmoved, so the check can be repeated until it arrives.
    const bool held = wanted ? events_->Take(kind, name) : !events_->Ahead(kind, name);
    if (held) return Held();
    const auto all = events_->All();
    // The list is sorted by order, so the number of events already read is also the index of the
    // first unread one. With 5 read out of 20, the loop shows entries 5 to 16.
    const std::size_t read = events_->read();
    std::string looked;
    for (std::size_t i = read; i < all.size() && i < read + kEventsShown; ++i)
        looked += fmt::format("{}{} \"{}\"", looked.empty() ? "" : ", ", all[i].kind, all[i].name);
    return Failed(fmt::format("{} \"{}\" {} {}: {}", kind, name, wanted ? "not sent" : "sent",
                              read == 0 ? "so far" : "after the last event found",
                              looked.empty() ? "nothing" : looked));
}

Result Expectation::CheckFile() const {
    const std::filesystem::path relative = words_[1];
    const auto file = InsideFolder(engine::Application::Get().persistentDataPath(), relative);
    // A path that leads out of the folder is an error in the statement, while a file not found is
    // a failure that may hold later.
    if (!file) return Error("the file must lie inside the data folder");
    const auto content = engine::ReadWholeFile(*file);
    if (!content) return Failed("no file " + relative.string());
    // The whole content must match to the byte, a final newline included.
    return FromBool(*content == words_[2], "\"" + *content + "\"");
}

}  // namespace app
