#pragma once

#include <string>

namespace vorlane {

class Palco;

/// Logs in with what the server answered: the account's profile as JSON, or the empty text when it holds
/// none. The profile replaces the device's and is saved. Returns false, with nothing changed, for any other
/// text.
bool logInWithProfile(Palco& palco, const std::string& email, const std::string& reply);

void logOut(Palco& palco);

}  // namespace vorlane
