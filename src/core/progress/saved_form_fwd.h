// Lets a record with private fields befriend its field table (core/save/saved_form.h).
#pragma once

namespace core {

template <class Record>
struct SavedForm;

}  // namespace core
