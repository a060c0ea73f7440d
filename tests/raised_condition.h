// For tests: a raised Condition comes back to the test as an exception
// instead of ending the process.
#ifndef PAWEDGE_TESTS_RAISED_CONDITION_H_
#define PAWEDGE_TESTS_RAISED_CONDITION_H_

#include <optional>

#include "condition/condition.h"

struct Raised {
  Condition condition;
};

// While it lives, every raised condition is thrown as Raised.
class ThrowRaisedConditions {
 public:
  ThrowRaisedConditions();
  ~ThrowRaisedConditions();
  ThrowRaisedConditions(const ThrowRaisedConditions&) = delete;
  ThrowRaisedConditions& operator=(const ThrowRaisedConditions&) = delete;

 private:
  ConditionHandler previous_;
};

// Runs f with raised conditions thrown; returns what it raised, or nothing.
template <class F>
std::optional<Condition> raisedBy(F&& f) {
  ThrowRaisedConditions throwing;
  try {
    f();
  } catch (const Raised& raised) {
    return raised.condition;
  }
  return std::nullopt;
}

#endif  // PAWEDGE_TESTS_RAISED_CONDITION_H_
