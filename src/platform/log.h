#pragma once

#include <functional>
#include <string>

namespace vorlane {

/// Reports a mistake of ours, such as an unknown label, child or asset. The game logs it and goes on.
void bug(const std::string& what);

/// Sends bugs somewhere else than the log: tests fail on them. An empty handler restores the log.
void setBugHandler(std::function<void(const std::string&)> handler);

/// Logs trouble that is not our mistake, such as a full disk.
void warn(const std::string& what);

/// A diagnostic line, never shown to the player.
void trace(const std::string& what);

}  // namespace vorlane
