#include "framework/transitions/scene_transition_config.h"

#include "framework/core/asset_reader.h"

namespace KestFramework {

namespace {
// A longer transition would look like a hang, so the asset refuses it.
constexpr float MaxPhaseSeconds = 10.0f;
}  // namespace

std::unique_ptr<SceneTransitionConfig> SceneTransitionConfig::FromJson(const nlohmann::json& json,
                                                                       const std::string& file) {
  AssetReader reader(json, file);
  auto config = std::make_unique<SceneTransitionConfig>();
  reader.Read("_fadeInDuration", config->_fadeInDuration, 0.0f, MaxPhaseSeconds);
  reader.Read("_loadingDuration", config->_loadingDuration, 0.0f, MaxPhaseSeconds);
  reader.Read("_fadeOutDuration", config->_fadeOutDuration, 0.0f, MaxPhaseSeconds);
  reader.Read("_template", config->_template);
  reader.RejectUnknownFields();
  return config;
}

const SceneTransitionConfig& SceneTransitionConfig::Get() { return Required(); }

}  // namespace KestFramework
