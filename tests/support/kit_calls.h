#pragma once
// Reading the headless kit's record of calls in tests.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless.h"

bool operator==(const KitCall& a, const KitCall& b);
std::ostream& operator<<(std::ostream& os, const KitCall& c);

// The calls of one kind (such as "DrawText"), in order.
std::vector<KitCall> CallsNamed(const std::vector<KitCall>& calls, const std::string& op);

// Every kit call `draw` makes, drawing calls included; what was recorded
// before is dropped.
std::vector<KitCall> RecordCalls(const std::function<void()>& draw);
