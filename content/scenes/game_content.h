#pragma once
// Everything the game's "editor" provides, in one call before Boot: the scenes by build index,
// the templates, and the start-up hooks of the current runtime (the event bus before the first
// scene, GameMaster.Init after it).
//
//   Engine::Runtime runtime;
//   Content::RegisterAll();
//   runtime.Boot(0);
namespace Content {

/// Registers scenes, templates and event-log payloads, and adds the start-up hooks to
/// Engine::Runtime::Current(). Call it once per runtime.
void RegisterAll();

}  // namespace Content
