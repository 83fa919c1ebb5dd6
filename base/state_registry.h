// The program-wide variables, each named once in the file that defines it, so that the whole
// state of a fresh process can be taken and put back. A registration is a constant table entry
// that the linker gathers into one section: nothing runs at start-up and nothing is kept beside
// the variables.
//
//   int Counter = 0;
//   VORN_STATE(Counter)                       // one or more variables, at namespace scope
//   VORN_STATE_ENTRY("the printer's title", SaveTitle, RestoreTitle)  // state behind an API
//
// A variable in an unnamed namespace registers as well; a function's local static cannot, so
// state of that kind lives at namespace scope. Pure standard library.
#pragma once

#include <any>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <type_traits>

// How to take one piece of state and put it back.
struct TStateVar {
  std::any (*Save)();                // a copy of the value now
  void (*Restore)(const std::any&);  // puts a copy that Save made back
};

// The variables of one registration, their names as written there, separated by commas.
struct TStateGroup {
  const char* Names;
  const TStateVar* Vars;
  std::size_t Count;
};

namespace state_registry_detail {

template <auto& V>
std::any SaveVar() {
  return V;
}
template <auto& V>
void RestoreVar(const std::any& Copy) {
  V = std::any_cast<const std::remove_cvref_t<decltype(V)>&>(Copy);
}
template <auto&... V>
inline constexpr TStateVar Vars[] = {{&SaveVar<V>, &RestoreVar<V>}...};

template <std::any (*Save)(), void (*Restore)(const std::any&)>
inline constexpr TStateVar Entry[] = {{Save, Restore}};

}  // namespace state_registry_detail

#define VORN_STATE_CAT2(A, B) A##B
#define VORN_STATE_CAT(A, B) VORN_STATE_CAT2(A, B)

// Pointers only, 8 bytes each, so that the section is a plain array without padding.
#define VORN_STATE_GROUP_AT(N, NAMES, VARS)                                                         \
  namespace {                                                                                       \
  constexpr TStateGroup VORN_STATE_CAT(VornStateGroup, N){NAMES, VARS, std::size(VARS)};            \
  [[gnu::used, gnu::retain, gnu::section("vorn_state")]] const TStateGroup* const VORN_STATE_CAT(   \
      VornStateGroupEntry, N) = &VORN_STATE_CAT(VornStateGroup, N);                                 \
  }

#define VORN_STATE(...) \
  VORN_STATE_GROUP_AT(__COUNTER__, #__VA_ARGS__, (state_registry_detail::Vars<__VA_ARGS__>))
#define VORN_STATE_ENTRY(NAME, SAVE, RESTORE) \
  VORN_STATE_GROUP_AT(__COUNTER__, NAME, (state_registry_detail::Entry<SAVE, RESTORE>))

// The linker's bounds of the section; weak, so a program without any registration links.
extern "C" {
[[gnu::weak]] extern const TStateGroup* const __start_vorn_state[];
[[gnu::weak]] extern const TStateGroup* const __stop_vorn_state[];
}

// Calls Visit(Name, Var) for every piece of state registered in the program as linked.
template <class F>
void ForEachStateVar(F&& Visit) {
  if (__start_vorn_state == nullptr) return;
  for (const TStateGroup* const* G = __start_vorn_state; G != __stop_vorn_state; ++G) {
    std::string_view Names = (*G)->Names;
    for (std::size_t I = 0; I < (*G)->Count; ++I) {
      const std::size_t Comma = Names.find(',');
      std::string_view Name = Names.substr(0, Comma);
      while (!Name.empty() && Name.front() == ' ') Name.remove_prefix(1);
      Visit(Name, (*G)->Vars[I]);
      Names = Comma == std::string_view::npos ? std::string_view() : Names.substr(Comma + 1);
    }
  }
}
