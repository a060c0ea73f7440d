/*
 * Installs a handler that throws each raised Condition as Raised, and restores the previous
 * handler on destruction.
 */
#include "tests/raised_condition.h"

namespace {

[[noreturn]] void throwRaised(const Condition& condition) { throw Raised{condition}; }

}  // namespace

ThrowRaisedConditions::ThrowRaisedConditions()
    : previous_(setConditionHandler(throwRaised)) {}

ThrowRaisedConditions::~ThrowRaisedConditions() { setConditionHandler(previous_); }
