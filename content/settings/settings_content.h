#pragma once
// The settings menu's and the cheat panel's templates.
namespace Content {

/// Registers the cheat panel popup.
void RegisterSettings();

}  // namespace Content
