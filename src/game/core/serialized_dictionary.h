#pragma once

#include <map>

#include "engine/scene/convert.h"

namespace Scripts::Utils {

/// A dictionary that content stores as two lists side by side, `keyData` and `valueData`. It loads as many
/// pairs as the shorter list has, and a repeated key takes its last value.
template <class TKey, class TValue>
class SerializedDictionary : public std::map<TKey, TValue> {
 public:
  void ReadFrom(const Engine::Value& value) {
    const Engine::Value* keyList = value.AsTable().Find("keyData");
    const Engine::Value* valueList = value.AsTable().Find("valueData");
    if (!keyList || !valueList) value.Mismatch("the lists keyData and valueData");
    const auto keyData = Engine::FromValue<std::vector<TKey>>(*keyList);
    const auto valueData = Engine::FromValue<std::vector<TValue>>(*valueList);
    this->clear();
    for (size_t i = 0; i < std::min(keyData.size(), valueData.size()); ++i)
      (*this)[keyData[i]] = valueData[i];
  }

  Engine::Value ToValue() const {
    Engine::Table keyData, valueData, lists;
    for (const auto& [key, value] : *this) {
      keyData.items.push_back(Engine::ToValue(key));
      valueData.items.push_back(Engine::ToValue(value));
    }
    lists.Set("keyData", std::move(keyData));
    lists.Set("valueData", std::move(valueData));
    return lists;
  }
};

}  // namespace Scripts::Utils
