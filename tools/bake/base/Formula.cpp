/*
 * Replaces the `{formula}` parts of a text by their values. interpolate cuts out a formula and
 * hands it to an Evaluator, which reads it from left to right by recursive descent: choice handles
 * `?:`, binary the operators by precedence, operand the single values. Values are strings
 * throughout and become numbers just where an operator needs them. Names are looked up in a Scope,
 * which passes on to its outer scope what it does not hold.
 */
#include "tools/bake/base/Formula.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "tools/bake/base/Functions.h"
#include "tools/bake/base/Strings.h"

namespace bake {
namespace {

using Value = std::string;

// A higher precedence binds tighter, and comparisons give 1 or 0. `%` takes the sign of its
// divisor: -1 % 4 is -1 - 4 * -1, which is 3.
struct Operator {
    std::string_view sign;
    int precedence;
    double (*apply)(double, double);
};

// Named because combine treats the operators of this level differently: they also compare text.
constexpr int kEquality = 3;

// Longer signs come before those they start with. The logical ones have no `apply`: they stop early.
constexpr Operator kOperators[] = {
    {"||", 1, nullptr},
    {"&&", 2, nullptr},
    {"==", kEquality, [](double a, double b) -> double { return a == b; }},
    {"!=", kEquality, [](double a, double b) -> double { return a != b; }},
    {"<=", 4, [](double a, double b) -> double { return a <= b; }},
    {">=", 4, [](double a, double b) -> double { return a >= b; }},
    {"<", 4, [](double a, double b) -> double { return a < b; }},
    {">", 4, [](double a, double b) -> double { return a > b; }},
    {"+", 5, [](double a, double b) { return a + b; }},
    {"-", 5, [](double a, double b) { return a - b; }},
    {"*", 6, [](double a, double b) { return a * b; }},
    {"/", 6, [](double a, double b) { return a / b; }},
    {"%", 6, [](double a, double b) { return a - b * std::floor(a / b); }},
};

/// Evaluates while it parses. A branch that is not taken is parsed with `live` off and yields nothing.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope) : m_rest(text), m_scope(scope) {}

    Value run() {
        Value value = choice(true);
        if (!trim(m_rest).empty()) throw std::runtime_error("unexpected '" + std::string(m_rest) + "'");
        return value;
    }

private:
    // Both branches are parsed, since the text has to be consumed, but at most one is live.
    // Calling itself for the branches lets choices be chained: `a ? b : c ? d : e`.
    Value choice(bool live) {
        Value condition = binary(1, live);
        if (!accept("?")) return condition;
        const bool first = isTrue(condition);
        const Value yes = choice(live && first);
        expect(":");
        const Value no = choice(live && !first);
        return first ? yes : no;
    }

    Value binary(int precedence, bool live) {
        Value left = operand(live);
        while (const Operator* op = acceptOperator(precedence)) {
            // True when the left side decides alone: a true one for `||`, a false one for `&&`.
            // The right side is then parsed but not evaluated.
            const bool settled = !op->apply && isTrue(left) == (op->sign == "||");
            // Asking for one level more on the right groups equal operators from the left: 8 - 3 -
            // 2 is 3, not 7.
            const Value right = binary(op->precedence + 1, live && !settled);
            // The logical operators yield one of their operands, not 1 or 0: `'' || 'x'` is x.
            if (live && !settled) left = op->apply ? combine(*op, left, right) : right;
        }
        return left;
    }

    static Value combine(const Operator& op, const Value& left, const Value& right) {
        // Unless both sides are numbers, they are compared as text: equal strings compare as 0, so
        // `==` sees 0 and 0 and gives 1.
        if (op.precedence == kEquality && !(asNumber(left) && asNumber(right))) {
            return fromNumber(op.apply(left.compare(right), 0));
        }
        return fromNumber(op.apply(toNumber(left), toNumber(right)));
    }

    Value operand(bool live) {
        if (accept("!")) return fromNumber(!isTrue(operand(live)));
        if (accept("-")) {
            const Value value = operand(live);
            // A dead operand may be empty, so it is not turned into a number.
            return live ? fromNumber(-toNumber(value)) : value;
        }
        if (accept("(")) return closedBy(")", choice(live));
        // Blanks inside the quotes are kept. If the closing quote is missing, the rest is taken
        // and closedBy throws.
        if (accept("'")) return closedBy("'", take(m_rest.find('\'')));
        const Value word = takeName();
        // takeName has thrown on an empty word, so front() is valid here. Colour codes and numbers
        // are returned as they were written.
        if (word.front() == '#' || asNumber(word)) return word;
        if (accept("(")) return call(word, live);
        // Has to come before the lookup: a branch that is not taken may use names that do not
        // exist.
        if (!live) return {};
        if (const Value* value = m_scope.find(word)) return *value;
        throw std::runtime_error("unknown name '" + word + "'");
    }

    Value call(const std::string& name, bool live) {
        std::vector<Value> arguments;
        // The first argument is read without a test, so a call with empty brackets throws.
        do {
            arguments.push_back(choice(live));
        } while (accept(","));
        expect(")");
        return live ? callFunction(name, arguments, m_scope) : Value();
    }

    const Operator* acceptOperator(int precedence) {
        for (const Operator& op : kOperators) {
            // The precedence is tested first because accept consumes the sign; a looser operator
            // must stay unread for the caller.
            if (op.precedence >= precedence && accept(op.sign)) return &op;
        }
        return nullptr;
    }

    Value takeName() {
        constexpr std::string_view kEnds = " \t\n+-*/%<>=!&|?:,()'";
        Value name = take(m_rest.find_first_of(kEnds));
        if (name.empty()) throw std::runtime_error("a value is missing");
        return name;
    }

    Value take(size_t length) {
        Value taken(m_rest.substr(0, length));
        // The length may be npos, meaning the rest of the text, so the prefix is measured by what
        // was taken.
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    bool accept(std::string_view sign) {
        // Blanks are skipped even when the sign then does not match.
        take(m_rest.find_first_not_of(" \t\n"));
        if (!m_rest.starts_with(sign)) return false;
        m_rest.remove_prefix(sign.size());
        return true;
    }

    void expect(std::string_view sign) {
        if (!accept(sign)) throw std::runtime_error("missing " + std::string(sign));
    }

    Value closedBy(std::string_view sign, Value value) {
        expect(sign);
        return value;
    }

    std::string_view m_rest;
    const Scope& m_scope;
};

Value evaluate(std::string_view formula, const Scope& scope) {
    try {
        return Evaluator(formula, scope).run();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(error.what() + (" in {" + std::string(formula) + "}"));
    }
}

}  // namespace

void Scope::set(const std::string& name, double value) {
    set(name, fromNumber(value));
}

const std::string* Scope::find(std::string_view name) const {
    // An inner value hides an outer one of the same name.
    if (const auto found = m_values.find(name); found != m_values.end()) return &found->second;
    return m_outer ? m_outer->find(name) : nullptr;
}

std::string interpolate(std::string_view text, const Scope& scope) {
    std::string result;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        result += text.substr(0, open);
        text.remove_prefix(open + 1);
        // A brace before a quote or a closing brace is plain text, so JSON such as `{"a":1}` and
        // `{}` pass through unchanged.
        if (text.starts_with('"') || text.starts_with('}')) {
            result += '{';
            continue;
        }
        // The first closing brace ends the formula, even one inside quotes.
        const size_t close = text.find('}');
        if (close == std::string_view::npos) throw std::runtime_error("unclosed {" + std::string(text));
        // The value goes straight to the result and is not searched for braces again.
        result += evaluate(text.substr(0, close), scope);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

bool isTrue(std::string_view value) {
    // Truth goes by spelling: empty text and `0` are false, while `0.0` is true.
    return !value.empty() && value != "0";
}

}  // namespace bake
