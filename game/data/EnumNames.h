#pragma once
// Names of a nested enumeration's values, in value order, for the places where the value is
// written as text: save keys, the table columns, the reset report.
#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>

namespace wd::game {

/// `E` ends in `Max`, which counts its values.
template <class E>
class EnumNames {
public:
    static constexpr std::size_t N = static_cast<std::size_t>(E::Max);

    /// `names[i]` is the name of value i; `Max` is not named. A value left without a name
    /// stops the build, since the table is a constant.
    constexpr explicit EnumNames(std::array<std::string_view, N> names) : names_(names) {
        for (std::string_view name : names)
            if (name.empty()) throw "every value of the enumeration needs a name";
    }

    /// The name of `value`, "Max" for the count itself, "" for anything else.
    constexpr std::string_view Name(E value) const {
        const auto i = static_cast<std::size_t>(value);
        if (i < N) return names_[i];
        return i == N ? std::string_view("Max") : std::string_view();
    }

    /// The value with exactly this name (case matters); "Max" is not accepted.
    constexpr std::optional<E> FromName(std::string_view text) const {
        for (std::size_t i = 0; i < N; ++i)
            if (names_[i] == text) return static_cast<E>(i);
        return std::nullopt;
    }

    /// A name as above, or the value's decimal number from 0 to Max.
    std::optional<E> FromNameOrNumber(std::string_view text) const {
        if (auto byName = FromName(text)) return byName;
        int number = -1;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        if (number < 0 || static_cast<std::size_t>(number) > N) return std::nullopt;
        return static_cast<E>(number);
    }

private:
    std::array<std::string_view, N> names_;
};

}  // namespace wd::game
