#pragma once
// A one-line text entry: a click focuses it, typed text goes in at the caret, Backspace and
// Delete take characters out, Return (or the back key) ends the edit. Every change raises
// OnValueChanged with the whole text; the end of an edit raises OnEndEdit.
#include <string>

#include "engine/core/input.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Engine {

class Text;

/// What the field accepts as typed: anything, an integer (digits, a leading minus) or a
/// decimal number (also one point).
enum class ContentType { Standard, IntegerNumber, DecimalNumber };

class InputField : public Selectable, public IPointerClickHandler {
 public:
  const std::string& GetText() const { return _text; }
  /// Replaces the text (filtered by the content type) and raises OnValueChanged if it changed.
  void SetText(const std::string& text);
  /// The same without raising anything.
  void SetTextWithoutNotify(const std::string& text);
  ContentType GetContentType() const { return _contentType; }
  void SetContentType(ContentType type) { _contentType = type; }
  /// Most characters the text may hold; 0 for no limit.
  int CharacterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit) { _characterLimit = limit < 0 ? 0 : limit; }
  /// The text that shows the content (and the caret while focused).
  Text* TextComponent() const { return _textComponent.Get(); }
  void SetTextComponent(Text* text);
  /// Shown instead while the field is empty and not focused.
  Text* Placeholder() const { return _placeholder.Get(); }
  void SetPlaceholder(Text* text);

  bool IsFocused() const { return _focused; }
  /// Takes the keyboard (another focused field ends its edit first).
  void ActivateInputField();
  /// Gives the keyboard back and raises OnEndEdit. Hiding the field only drops the focus.
  void DeactivateInputField();
  /// In characters from the start of the text.
  int CaretPosition() const;
  void SetCaretPosition(int characters);

  UiEvent<const std::string&>& OnValueChanged() { return _onValueChanged; }
  UiEvent<const std::string&>& OnEndEdit() { return _onEndEdit; }

  /// Typed text and editing keys, handed over by the event system while focused.
  void ProcessText(const std::string& utf8);
  void ProcessKey(KeyCode key);

  void OnPointerClick(const PointerEventData& data) override;
  void Update() override;
  void OnDisable() override;

 private:
  bool Accepts(const std::string& character, size_t at, const std::string& text) const;
  std::string Filtered(const std::string& text) const;
  void Changed();
  void DropFocus();
  void RefreshDisplay();

  std::string _text;
  ContentType _contentType = ContentType::Standard;
  int _characterLimit = 0;
  Ref<Text> _textComponent;
  Ref<Text> _placeholder;
  bool _focused = false;
  size_t _caret = 0;  // byte offset, always on a character boundary
  float _blink = 0.0f;
  UiEvent<const std::string&> _onValueChanged;
  UiEvent<const std::string&> _onEndEdit;
};

}  // namespace Engine
