#pragma once
// The framework's two ready-made popups, as templates named in KestFramework.PopupConfig.
namespace Content {

class PopupTemplates {
 public:
  static constexpr const char* Confirm = "PopupConfirm";
  static constexpr const char* Message = "PopupMessage";

  /// Registers both templates.
  static void Register();
};

}  // namespace Content
