// A table of what was counted lately for each of many keys, such as addresses, bounded in size: when it is full,
// a newcomer takes the place of the key left alone longest. So every newcomer is counted, the table never
// outgrows its bound, and a key in use is never forgotten for the many that are not. Not safe across threads;
// its owner locks.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace backend {

template <typename Value>
class RecentTable {
 public:
  explicit RecentTable(std::size_t capacity) : _capacity(capacity) {}

  // The key's value, a new Value{} when it has none, and from now on the most recent.
  Value& Touch(std::string_view key) {
    if (const auto found = _index.find(key); found != _index.end()) {
      _order.splice(_order.begin(), _order, found->second);
      return found->second->second;
    }
    if (_order.size() >= _capacity && !_order.empty()) {
      _index.erase(_order.back().first);
      _order.pop_back();
    }
    _order.emplace_front(std::string(key), Value{});
    _index.emplace(_order.front().first, _order.begin());
    return _order.front().second;
  }

  // Without making it recent; null when the key has no value.
  Value* Find(std::string_view key) {
    const auto found = _index.find(key);
    return found == _index.end() ? nullptr : &found->second->second;
  }
  const Value* Find(std::string_view key) const {
    const auto found = _index.find(key);
    return found == _index.end() ? nullptr : &found->second->second;
  }

  std::size_t Size() const { return _order.size(); }

 private:
  using Entries = std::list<std::pair<std::string, Value>>;

  const std::size_t _capacity;
  Entries _order;  // the most recent first
  // Views of the keys in `_order`, whose nodes never move.
  std::unordered_map<std::string_view, typename Entries::iterator> _index;
};

}  // namespace backend
