#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <concepts>
#include <memory>
#include <iterator>
#include <type_traits>

// Copies of lists and dictionaries that can be changed without touching the
// container they were made from, and membership by equality.
//
// Plain values (texts, numbers, nested Qt containers) are copied by value:
// Qt's containers share their data until one side changes, so a nested list
// comes out as its own list whose elements are the same values. Records held
// through std::shared_ptr get new objects: a list copy takes each record's
// copy(), a dictionary copy its deepcopy() first (orders, parked orders and
// promotion results copy their lines there), then copy(). A record type
// without copy() is copied with its copy constructor; a polymorphic one must
// offer copy(), so a base pointer never slices.
namespace foundation {

namespace collectionhelpers_detail {

template <typename T>
struct SharedElement : std::false_type {};
template <typename U>
struct SharedElement<std::shared_ptr<U>> : std::true_type {
    using type = U;
};

template <typename U>
concept HasCopy = requires(const U& u) { u.copy(); };
template <typename U>
concept HasDeepcopy = requires(const U& u) { u.deepcopy(); };

// Turns what a record's copy()/deepcopy() returns (a shared_ptr of the type or
// of a base, or a value) into a shared_ptr<U>.
template <typename U, typename R>
std::shared_ptr<U> asShared(R&& result)
{
    using Result = std::remove_cvref_t<R>;
    if constexpr (std::is_convertible_v<Result, std::shared_ptr<U>>) {
        return std::shared_ptr<U>(std::forward<R>(result));
    } else if constexpr (SharedElement<Result>::value) {
        return std::dynamic_pointer_cast<U>(std::forward<R>(result));
    } else {
        return std::make_shared<U>(std::forward<R>(result));
    }
}

template <typename U>
std::shared_ptr<U> recordCopy(const std::shared_ptr<U>& record)
{
    if (!record)
        return nullptr;
    using Plain = std::remove_const_t<U>;
    if constexpr (HasCopy<Plain>) {
        return asShared<U>(record->copy());
    } else {
        static_assert(!std::is_polymorphic_v<Plain>,
                      "a polymorphic record needs copy() so that a copy keeps its own type");
        static_assert(std::is_copy_constructible_v<Plain>, "a record needs copy() or a copy constructor");
        return std::make_shared<Plain>(*record);
    }
}

template <typename U>
std::shared_ptr<U> recordDeepCopy(const std::shared_ptr<U>& record)
{
    if (!record)
        return nullptr;
    if constexpr (HasDeepcopy<std::remove_const_t<U>>)
        return asShared<U>(record->deepcopy());
    else
        return recordCopy(record);
}

template <typename T>
T valueDeepCopy(const T& value)
{
    if constexpr (SharedElement<T>::value)
        return recordDeepCopy(value);
    else
        return value;
}

template <typename T>
bool isEqual(const T& element, const T& value)
{
    if constexpr (SharedElement<T>::value) {
        using U = typename SharedElement<T>::type;
        if constexpr (std::equality_comparable<U>) {
            if (element && value)
                return *element == *value;
        }
        return element == value;
    } else {
        return element == value;
    }
}

} // namespace collectionhelpers_detail

// A new list with a copy of every element, in order; a null record is left out.
template <typename T>
QList<T> deepCopy(const QList<T>& list)
{
    QList<T> copy;
    copy.reserve(list.size());
    for (const T& element : list) {
        if constexpr (collectionhelpers_detail::SharedElement<T>::value) {
            if (auto c = collectionhelpers_detail::recordCopy(element))
                copy.append(std::move(c));
        } else {
            copy.append(element);
        }
    }
    return copy;
}

// A new dictionary with the same keys and copied values.
template <typename K, typename V>
QMap<K, V> deepCopy(const QMap<K, V>& dictionary)
{
    QMap<K, V> copy;
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it)
        copy.insert(it.key(), collectionhelpers_detail::valueDeepCopy(it.value()));
    return copy;
}

template <typename K, typename V>
QHash<K, V> deepCopy(const QHash<K, V>& dictionary)
{
    QHash<K, V> copy;
    copy.reserve(dictionary.size());
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it)
        copy.insert(it.key(), collectionhelpers_detail::valueDeepCopy(it.value()));
    return copy;
}

// Whether some element equals the value, by the element's own equality:
// records compare by their operator== when they have one, otherwise by
// identity. Works for any container of T (lists and sets alike).
template <typename Container, typename T>
bool containsObject(const Container& container, const T& value)
{
    using Element = std::remove_cvref_t<decltype(*std::begin(container))>;
    const Element& wanted = value;
    for (const Element& element : container) {
        if (collectionhelpers_detail::isEqual<Element>(element, wanted))
            return true;
    }
    return false;
}

} // namespace foundation
