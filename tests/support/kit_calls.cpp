/*
 * Gives gtest equality and printing for recorded kit calls so that whole call lists can be
 * compared and shown, plus a filter by operation name and a helper that records the calls of one
 * piece of code on their own.
 */
#include "tests/support/kit_calls.h"

#include <algorithm>
#include <iterator>

bool operator==(const KitCall& a, const KitCall& b) { return a.op == b.op && a.args == b.args && a.text == b.text; }

std::ostream& operator<<(std::ostream& os, const KitCall& c) {
    os << c.op << "(";
    // Prints a call as op(a, b) "text", with commas only between arguments.
    for (size_t i = 0; i < c.args.size(); ++i) os << (i ? ", " : "") << c.args[i];
    return os << ") \"" << c.text << "\"";
}

std::vector<KitCall> CallsNamed(const std::vector<KitCall>& calls, const std::string& op) {
    std::vector<KitCall> out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out), [&](const KitCall& c) { return c.op == op; });
    return out;
}

std::vector<KitCall> RecordCalls(const std::function<void()>& draw) {
    // Clearing before recording keeps earlier calls out of the result, and switching recording off
    // afterwards keeps later calls out of the record.
    KitTakeRecordedCalls();
    KitRecordDrawCalls(true);
    draw();
    KitRecordDrawCalls(false);
    return KitTakeRecordedCalls();
}
