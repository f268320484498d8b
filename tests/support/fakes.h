#pragma once

#include <algorithm>
#include <optional>
#include <set>

#include "platform/audio.h"
#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/https.h"
#include "platform/storage.h"

/// What stands in for the device when the game runs without one.
namespace vorlane {

/// Notes what would have been heard.
struct FakeAudio : Audio {
    void playEffect(const std::string& name) override { played.push_back(name); }
    void playTune(const std::string& name, bool) override { played.push_back(tune = name); }
    void stopAll() override { tune.clear(); }

    std::vector<std::string> played;
    std::string tune;  ///< The tune playing now.
};

/// Stores that outlast a restart of the game, but not the process. They keep no earlier copy, so content
/// that the judge finds unreadable reads as none.
struct MemoryStorage : Storage {
    Record read(const std::string& name, const Judge& judge = {}) override {
        const Record& record = records[name];
        return judge && judge(record) == Reading::unreadable ? Record{} : record;
    }
    bool flush(const std::vector<const Store*>& stores) override {
        const auto isStuck = [this](const Store* store) { return stuck.contains(store->name); };
        if (full || std::ranges::any_of(stores, isStuck)) return false;
        for (const Store* store : stores) records[store->name] = store->data;
        ++flushes;
        return true;
    }

    std::map<std::string, Record> records;
    int flushes = 0;  ///< How many have worked, so that a check can judge each save once.
    bool full =
        false;  ///< While set, every flush fails, as on a full disk, and the stores keep what they held.
    /// Stores of which every flush fails, as one whose damaged file cannot be set aside yet.
    std::set<std::string> stuck;
};

/// Keeps requests until a test answers them through their `done`.
struct FakeHttps : Https {
    struct Request {
        std::string url;
        Form form;
        Done done;
    };

    void post(const std::string& url, const Form& form, Done done) override {
        requests.push_back({url, form, std::move(done)});
    }
    void poll() override {}

    std::vector<Request> requests;
};

/// Notes the addresses opened.
struct FakeBrowser : Browser {
    void open(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
};

/// A fixed day: unless told otherwise, a Tuesday in June, on which the calendar holds nothing.
struct FakeClock : Clock {
    Date today() const override { return date; }

    Date date{2, 5, 16};
};

}  // namespace vorlane
