// How a class tells the container what it needs.
//
//   class Foo {
//   public:
//       using Inject = di::Inject<IBar&, Baz*, std::vector<IPlugin*>, di::Id<"hud", View&>>;
//       Foo(IBar& bar, Baz* maybeBaz, std::vector<IPlugin*> plugins, View& hud);
//   };
//
// Dependency forms: `T&` required (a missing binding is an error), `T*`
// optional (nullptr when unbound), `std::vector<T*>` every binding of T in
// binding order (the parent container's first), `Id<"name", T&>` or
// `Id<"name", T*>` a binding made WithId("name"). Values given with
// WithArguments are matched by type before the container is asked.
// A class with no Inject list is built with its default constructor.
//
// Components and templates get their dependencies through a method
// `void Construct(A&, B*, ...)` whose parameter types the container reads
// from the method itself (it must not be overloaded).
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace platform::di {

template <class... Deps>
struct Inject {};

// Extra interfaces BindInterfacesTo exposes besides the hook interfaces,
// which are found on their own: `using Interfaces = di::Interfaces<IFoo, IBar>;`
template <class... Is>
struct Interfaces {};

// A string usable as a template argument, for Id<"name", T&>.
template <std::size_t N>
struct FixedString {
    constexpr FixedString(const char (&text)[N]) { std::copy_n(text, N, value); }
    [[nodiscard]] constexpr std::string_view View() const { return {value, N - 1}; }
    char value[N];
};

template <FixedString Name, class Dep>
struct Id {};

// Readable name of a type for error messages ("platform::Foo").
std::string TypeName(std::type_index type);
template <class T>
std::string TypeName() {
    return TypeName(std::type_index(typeid(T)));
}

}  // namespace platform::di
