#pragma once

#include "platform/node.h"
#include "story/script.h"

namespace vorlane {

/// Dresses an episode's stage for each page: the setting, the prop, the two portraits and the balloon. Only
/// what differs from the page before makes an entrance.
class StoryScene {
public:
    explicit StoryScene(Node& episode) : episode_(episode) {}

    void show(const ScriptPage& page);

private:
    void showSetting(const ScriptPage& page);
    void showProp(const ScriptPage& page);
    void showActor(Node& side, const std::string& who, const std::string& before, bool speaking);

    Node& episode_;
    ScriptPage shown_;
};

}  // namespace vorlane
