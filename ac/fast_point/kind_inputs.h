// The inputs of every element of the kinds in use, taken from the record once per
// circuit (element_stamps.h says what each kind's are), by description.
#pragma once

#include "ac/kind_stamps.h"

namespace ac {

template <class Kind>
struct KindInputs {
  int Count;
  typename Kind::Input Input[Kind::kLimit];
};

template <class List>
struct InputTablesOf;
template <class... All>
struct InputTablesOf<StampList<All...>> : KindInputs<All>... {};

using InputTables = InputTablesOf<AllStamps>;

template <class Kind>
KindInputs<Kind>& InputsOf(InputTables& tables) {
  return tables;
}
template <class Kind>
const KindInputs<Kind>& InputsOf(const InputTables& tables) {
  return tables;
}

}  // namespace ac
