#pragma once
// A small table-driven state machine keyed by a label (in practice a scoped enumeration).
// Each state has up to three actions: on entering it, on every Update while it is current,
// and on leaving it. Actions may change state themselves; the nested change runs to the end
// inside the action. A state can also run a whole nested machine.
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/utils/enum_names.h"

namespace KestFramework {

template <class TLabel>
class StateMachine {
 public:
  using Action = std::function<void()>;

  /// A registered state: its label and its optional actions.
  struct State {
    TLabel label;
    Action onStart;
    Action onStop;
    Action onUpdate;
  };

  StateMachine() = default;

  /// Registers (or silently replaces) the state `label`. Never changes the current state.
  void AddState(TLabel label, Action onStart = {}, Action onUpdate = {}, Action onStop = {}) {
    auto state = std::make_shared<State>(State{label, std::move(onStart), std::move(onStop), std::move(onUpdate)});
    stateDictionary.insert_or_assign(std::move(label), std::move(state));
  }

  /// A state that runs `subMachine`: entering restarts it at `subMachineStartState`, every Update
  /// drives it, and leaving keeps it in whatever state it reached. `subMachine` must outlive this.
  template <class TSubStateLabel>
  void AddState(TLabel label, StateMachine<TSubStateLabel>& subMachine, TSubStateLabel subMachineStartState) {
    AddState(
        std::move(label), [&subMachine, subMachineStartState] { subMachine.ChangeState(subMachineStartState); },
        [&subMachine] { subMachine.Update(); });
  }

  /// Leaves the current state (its onStop), then enters `newState` (its onStart). A label that
  /// was never added throws std::out_of_range after the onStop, leaving the current state as it was.
  void ChangeState(const TLabel& newState) {
    if (std::shared_ptr<const State> leaving = currentState; leaving && leaving->onStop) leaving->onStop();
    auto found = stateDictionary.find(newState);
    if (found == stateDictionary.end())
      throw std::out_of_range("StateMachine.ChangeState: no state " + LabelText(newState));
    std::shared_ptr<const State> entering = found->second;
    currentState = entering;
    if (entering->onStart) entering->onStart();
  }

  /// The current state's label. Throws std::logic_error before the first change.
  const TLabel& CurrentState() const {
    if (!currentState) throw std::logic_error("StateMachine.CurrentState read before any state was entered");
    return currentState->label;
  }
  /// The same as ChangeState(label).
  void SetCurrentState(const TLabel& label) { ChangeState(label); }

  /// Runs the current state's onUpdate; nothing before the first change.
  void Update() {
    // Held here, so an action that replaces its own state's record cannot free the running action.
    if (std::shared_ptr<const State> state = currentState; state && state->onUpdate) state->onUpdate();
  }

  /// The current state's label as text ("FadeIn" for an enumerator); empty before the first change.
  std::string ToString() const { return currentState ? LabelText(currentState->label) : std::string(); }

 private:
  static std::string LabelText(const TLabel& label) {
    if constexpr (ScopedEnum<TLabel>) {
      std::string_view name = EnumName(label);
      if (!name.empty()) return std::string(name);
      return std::to_string(static_cast<long long>(label));
    } else if constexpr (std::is_convertible_v<const TLabel&, std::string>) {
      return std::string(label);
    } else {
      std::ostringstream text;
      text << label;
      return text.str();
    }
  }

  std::map<TLabel, std::shared_ptr<const State>> stateDictionary;
  std::shared_ptr<const State> currentState;
};

}  // namespace KestFramework
