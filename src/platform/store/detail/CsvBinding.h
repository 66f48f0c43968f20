// How a CsvBinder works inside; include CsvBinder.h instead.
//
// A binder is a list of fields. Binding a table first resolves the fields against the header: each
// field takes the columns whose path starts with its name, so the result is a tree of plans that
// mirrors the record and knows its column indices. Then every row runs the plan on a fresh record.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/store/CsvBindReport.h"
#include "platform/store/CsvTable.h"
#include "platform/store/NumberCulture.h"

namespace platform::detail {

struct CsvPathPart {
    std::string name;
    int index = -1;  // -1: not a list element
};

// Parses a header name into parts ("costs[0].amount" -> costs[0], amount); false when the name is
// not a path (empty parts, a bad index), and such a column is left alone.
bool ParseCsvPath(std::string_view header, std::vector<CsvPathPart>& out);

// A view, not an owner: rest points into the parsed paths that BindTable holds while fields are
// resolved. Each level drops the front part, so a column "a.b[0]" reaches field a with two parts
// left and its inner field b with one.
struct CsvColumnSlice {
    int column = 0;
    std::span<const CsvPathPart> rest;  // the parts not yet matched
};

// The table, the culture and the report while one table binds; the row that is binding now.
class CsvBindContext {
public:
    // Stores references only, so the table, the culture and the report must outlive the context.
    CsvBindContext(const CsvTable& table, const NumberCulture& culture, CsvBindReport& report);

    // Starts a row; a non-empty cell past the header is an error.
    void BeginRow(const CsvRow& row);
    // The cell of the current row, empty past the row's end.
    [[nodiscard]] std::string_view Cell(int column) const;
    [[nodiscard]] const NumberCulture& Culture() const { return _culture; }

    void Missing(const std::string& column);
    // For problems found while fields are resolved: the error carries the header's line. CellError
    // carries the line of the current row instead, so it belongs after BeginRow.
    void HeaderError(int column, const std::string& message);
    void CellError(int column, const std::string& message);

private:
    void Error(int row, std::string column, const std::string& message);

    const CsvTable& _table;
    const NumberCulture& _culture;
    CsvBindReport& _report;
    // Null until the first BeginRow; Cell then returns an empty view.
    const CsvRow* _row = nullptr;
};

// Groups list columns by element: group i holds the columns of "<list>[i]" with that part dropped.
// scalars picks "<list>[i]" columns, otherwise "<list>[i].<more>". Indices must run 0, 1, 2...;
// columns after a gap are reported and dropped.
std::vector<std::vector<CsvColumnSlice>> GroupCsvListColumns(std::span<const CsvColumnSlice> columns,
                                                             bool scalars, const std::string& path,
                                                             CsvBindContext& context);

bool TryParseCsvBool(std::string_view cell, bool& out);
bool CsvNamesMatch(std::string_view cell, std::string_view name);
std::string_view CsvTrimmed(std::string_view cell);
std::string CsvBadCell(std::string_view cell, std::string_view expected);
std::string CsvListGap(const std::string& path, int index);

// Reads one cell into a V.
template <class V>
class CsvCellParser {
public:
    // The checks sit in the constructors, whose bodies are compiled only where they are used, so
    // one class serves both kinds of V: enums must come with names, other types without.
    CsvCellParser() {
        static_assert(!std::is_enum_v<V>, "an enum member needs its CsvEnumNames");
        static_assert(std::is_same_v<V, std::string> || std::is_arithmetic_v<V>,
                      "a CSV column binds an integer, floating-point, bool, std::string or enum member");
    }
    explicit CsvCellParser(CsvEnumNames<V> names) : _names(std::move(names)) {
        static_assert(std::is_enum_v<V>, "names are for enum members");
    }

    // Empty cells keep the default; for anything but text, spaces alone are empty too.
    [[nodiscard]] bool IsBlank(std::string_view cell) const {
        // A cell of two spaces is a value for a string member but blank for an int one.
        return std::is_same_v<V, std::string> ? cell.empty() : CsvTrimmed(cell).empty();
    }

    [[nodiscard]] bool Parse(std::string_view cell, V& out, const NumberCulture& culture,
                             std::string& message) const {
        // Text is taken as it stands, untrimmed. The bool branch has to come before the integral
        // one, because is_integral is true for bool as well.
        if constexpr (std::is_same_v<V, std::string>) {
            out.assign(cell);
            return true;
        } else if constexpr (std::is_same_v<V, bool>) {
            return TryParseCsvBool(cell, out) || Bad(cell, "true, false, 1 or 0", message);
        } else if constexpr (std::is_integral_v<V>) {
            return culture.TryParse(cell, out) || Bad(cell, "a whole number in range", message);
        } else if constexpr (std::is_floating_point_v<V>) {
            return culture.TryParse(cell, out) ||
                   Bad(cell, "a number in range written as in culture " + culture.Name(), message);
        } else {
            // Names are tried in list order and the first match wins, so of two names that differ
            // only in case the later one is never reached.
            for (const auto& [name, value] : _names) {
                if (CsvNamesMatch(cell, name)) {
                    out = value;
                    return true;
                }
            }
            std::string expected = "one of";
            for (const auto& entry : _names) {
                expected += " " + entry.first;
            }
            return Bad(cell, expected, message);
        }
    }

private:
    // Returns false so that a failed parse can set the message and the result in one
    // "TryParse(...) || Bad(...)" expression; on success it isn't called and message stays
    // untouched.
    static bool Bad(std::string_view cell, std::string_view expected, std::string& message) {
        message = CsvBadCell(cell, expected);
        return false;
    }

    CsvEnumNames<V> _names;  // only for enums
};

// One column read into a V.
template <class V>
struct CsvCell {
    int column = 0;
    // Points at the parser inside the field that made this cell, so the field has to outlive the
    // plan that holds the cell.
    const CsvCellParser<V>* parser = nullptr;

    // Filled means not blank, not readable: "abc" in an int column counts as filled, so it still
    // extends a list and its error is reported when the cell is read.
    [[nodiscard]] bool Filled(const CsvBindContext& context) const {
        return !parser->IsBlank(context.Cell(column));
    }
    void Read(V& target, CsvBindContext& context) const {
        std::string_view cell = context.Cell(column);
        if (parser->IsBlank(cell)) {
            return;
        }
        std::string message;
        // Parsing goes into a local, so a bad cell leaves target at its default even if the parser
        // wrote part of a value.
        V value{};
        if (parser->Parse(cell, value, context.Culture(), message)) {
            target = std::move(value);
        } else {
            context.CellError(column, message);
        }
    }
};

// A field bound to the columns of one table. Apply and AnyFilled are const and take the row from
// the context, so one plan serves all rows in turn.
template <class T>
class CsvPlan {
public:
    virtual ~CsvPlan() = default;
    virtual void Apply(T& record, CsvBindContext& context) const = 0;
    // True when any cell this plan reads in the current row is filled.
    [[nodiscard]] virtual bool AnyFilled(const CsvBindContext& context) const = 0;
    // Names the column to blame when a whole list element is blank and no single cell is at fault.
    [[nodiscard]] virtual int FirstColumn() const = 0;
};

// The plans of one record, run in the order of its fields, not of the header's columns. It has the
// same AnyFilled and FirstColumn as a scalar list's element, which lets ApplyCsvList handle both.
template <class T>
class CsvRecordPlan {
public:
    void Add(std::unique_ptr<CsvPlan<T>> plan) { _plans.push_back(std::move(plan)); }
    [[nodiscard]] bool Empty() const { return _plans.empty(); }

    void Apply(T& record, CsvBindContext& context) const {
        for (const auto& plan : _plans) {
            plan->Apply(record, context);
        }
    }
    [[nodiscard]] bool AnyFilled(const CsvBindContext& context) const {
        for (const auto& plan : _plans) {
            if (plan->AnyFilled(context)) {
                return true;
            }
        }
        return false;
    }
    // The -1 of an empty plan doesn't reach an error report, because nested and list fields drop
    // empty plans while resolving.
    [[nodiscard]] int FirstColumn() const { return _plans.empty() ? -1 : _plans.front()->FirstColumn(); }

private:
    std::vector<std::unique_ptr<CsvPlan<T>>> _plans;
};

// Describes one member of T by name and knows nothing of a particular table. Resolve is const, so
// the same field can be resolved several times, for instance once for each element of a record
// list with a different prefix.
template <class T>
class CsvField {
public:
    explicit CsvField(std::string name) : _name(std::move(name)) {}
    virtual ~CsvField() = default;
    CsvField(const CsvField&) = delete;
    CsvField& operator=(const CsvField&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    // columns: those whose next part is named Name(); prefix: the path before this field, for
    // reports. Null when the field has no column to read.
    [[nodiscard]] virtual std::unique_ptr<CsvPlan<T>> Resolve(std::span<const CsvColumnSlice> columns,
                                                              const std::string& prefix,
                                                              CsvBindContext& context) const = 0;

private:
    std::string _name;
};

// Copying the list shares the fields instead of cloning them, so the parser addresses that plans
// keep stay valid.
template <class T>
using CsvFields = std::vector<std::shared_ptr<const CsvField<T>>>;

// Hands each field the columns whose next part carries its name, compared exactly, case included.
// A column that no field claims is ignored without a report, and fields that find nothing to read
// add no plan.
template <class T>
CsvRecordPlan<T> ResolveCsvRecord(const CsvFields<T>& fields, std::span<const CsvColumnSlice> columns,
                                  const std::string& prefix, CsvBindContext& context) {
    CsvRecordPlan<T> plan;
    std::vector<CsvColumnSlice> mine;
    for (const auto& field : fields) {
        // The buffer is reused for the next field, so Resolve must not keep the span it is given;
        // the plans hold column indices instead.
        mine.clear();
        for (const CsvColumnSlice& column : columns) {
            if (!column.rest.empty() && column.rest.front().name == field->Name()) {
                mine.push_back(column);
            }
        }
        if (auto resolved = field->Resolve(mine, prefix, context)) {
            plan.Add(std::move(resolved));
        }
    }
    return plan;
}

// The one column named exactly prefix + name; reports it missing or duplicated.
template <class V>
std::optional<CsvCell<V>> ResolveCsvCell(std::span<const CsvColumnSlice> columns,
                                         const CsvCellParser<V>& parser, const std::string& path,
                                         CsvBindContext& context) {
    std::optional<CsvCell<V>> cell;
    for (const CsvColumnSlice& column : columns) {
        // For a field hp, the columns "hp.max" and "hp[0]" are not its cell; if the header has
        // only those, hp is reported missing.
        if (column.rest.size() != 1 || column.rest.front().index >= 0) {
            continue;
        }
        if (cell) {
            // Header order decides: with the same name in columns 2 and 5, column 2 is bound and
            // column 5 gets the error.
            context.HeaderError(column.column, "a second column '" + path + "'; the first one is used");
        } else {
            cell = CsvCell<V>{column.column, &parser};
        }
    }
    if (!cell) {
        context.Missing(path);
    }
    return cell;
}

// Binds one column to one plain member: a number, a bool, a text or, with names, an enum.
template <class T, class V>
class CsvScalarField final : public CsvField<T> {
public:
    CsvScalarField(std::string name, V T::*member) : CsvField<T>(std::move(name)), _member(member) {}
    CsvScalarField(std::string name, V T::*member, CsvEnumNames<V> names)
        : CsvField<T>(std::move(name)), _member(member), _parser(std::move(names)) {}

    std::unique_ptr<CsvPlan<T>> Resolve(std::span<const CsvColumnSlice> columns, const std::string& prefix,
                                        CsvBindContext& context) const override {
        // The cell keeps the address of _parser, not a copy. Without a column the result is null,
        // and the member keeps its default in every row.
        auto cell = ResolveCsvCell(columns, _parser, prefix + this->Name(), context);
        return cell ? std::make_unique<Plan>(*cell, _member) : nullptr;
    }

private:
    class Plan final : public CsvPlan<T> {
    public:
        Plan(CsvCell<V> cell, V T::*member) : _cell(cell), _member(member) {}
        void Apply(T& record, CsvBindContext& context) const override {
            _cell.Read(record.*_member, context);
        }
        bool AnyFilled(const CsvBindContext& context) const override { return _cell.Filled(context); }
        int FirstColumn() const override { return _cell.column; }

    private:
        CsvCell<V> _cell;
        V T::*_member;
    };

    V T::*_member;
    CsvCellParser<V> _parser;
};

// Binds a member that is itself a record, from columns such as "pos.x" and "pos.y". Resolving
// recurses through ResolveCsvRecord, so inner fields may be nested records or lists in turn.
template <class T, class R>
class CsvNestedField final : public CsvField<T> {
public:
    CsvNestedField(std::string name, R T::*member, CsvFields<R> inner)
        : CsvField<T>(std::move(name)), _member(member), _inner(std::move(inner)) {}

    std::unique_ptr<CsvPlan<T>> Resolve(std::span<const CsvColumnSlice> columns, const std::string& prefix,
                                        CsvBindContext& context) const override {
        std::vector<CsvColumnSlice> inner;
        for (const CsvColumnSlice& column : columns) {
            // Takes only unindexed paths with something after the name, and strips that name:
            // "pos.x" goes on as "x", while "pos" and "pos[0].x" are passed over.
            if (column.rest.size() > 1 && column.rest.front().index < 0) {
                inner.push_back({column.column, column.rest.subspan(1)});
            }
        }
        // Runs even when inner is empty, so each missing inner column is reported under its full
        // path, such as "pos.x". The trailing dot in the prefix is what joins the two names.
        CsvRecordPlan<R> plan = ResolveCsvRecord(_inner, inner, prefix + this->Name() + ".", context);
        return plan.Empty() ? nullptr : std::make_unique<Plan>(std::move(plan), _member);
    }

private:
    class Plan final : public CsvPlan<T> {
    public:
        Plan(CsvRecordPlan<R> plan, R T::*member) : _plan(std::move(plan)), _member(member) {}
        void Apply(T& record, CsvBindContext& context) const override {
            // Works on the member in place, so inner members whose cells are blank keep the
            // defaults that the outer record gave them.
            _plan.Apply(record.*_member, context);
        }
        bool AnyFilled(const CsvBindContext& context) const override { return _plan.AnyFilled(context); }
        int FirstColumn() const override { return _plan.FirstColumn(); }

    private:
        CsvRecordPlan<R> _plan;
        R T::*_member;
    };

    R T::*_member;
    CsvFields<R> _inner;
};

// Fills a list from its element plans: elements up to the last filled one; a blank one before it
// is an error. A row with no filled element keeps the default list.
template <class List, class Elements, class ReadElement>
void ApplyCsvList(List& list, const Elements& elements, const std::string& path, CsvBindContext& context,
                  ReadElement readElement) {
    // Finds the last filled element first, because blanks at the end just shorten the list while
    // blanks before it are errors. Cells "5", "", "7", "" give last = 2: three elements, a gap
    // reported at index 1, and 7 kept at index 2.
    int last = -1;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].AnyFilled(context)) {
            last = static_cast<int>(i);
        }
    }
    if (last < 0) {
        return;
    }
    // Clearing before the resize makes each element start value-initialized. Without it, entries
    // of the record's default list would show through wherever a cell is blank or bad.
    list.clear();
    list.resize(static_cast<std::size_t>(last) + 1);
    for (int i = 0; i <= last; ++i) {
        // The last element is known to be filled, so only those before it are checked again.
        if (i < last && !elements[i].AnyFilled(context)) {
            context.CellError(elements[i].FirstColumn(), CsvListGap(path, i));
        }
        // Also runs for a blank element: its reads change nothing, and the slot stays so that
        // later elements keep their index.
        readElement(list, i, elements[i]);
    }
}

// Binds a vector of plain values from columns "tags[0]", "tags[1]" and so on, one column per
// element. The header sets the greatest length and each row's last filled cell the actual one.
template <class T, class V>
class CsvScalarListField final : public CsvField<T> {
public:
    CsvScalarListField(std::string name, std::vector<V> T::*member)
        : CsvField<T>(std::move(name)), _member(member) {}
    CsvScalarListField(std::string name, std::vector<V> T::*member, CsvEnumNames<V> names)
        : CsvField<T>(std::move(name)), _member(member), _parser(std::move(names)) {}

    std::unique_ptr<CsvPlan<T>> Resolve(std::span<const CsvColumnSlice> columns, const std::string& prefix,
                                        CsvBindContext& context) const override {
        std::string path = prefix + this->Name();
        auto groups = GroupCsvListColumns(columns, true, path, context);
        // Also reached when columns exist but index 0 is not among them; the gap has then been
        // reported already, and "tags[0]" is listed as missing too.
        if (groups.empty()) {
            context.Missing(path + "[0]");
            return nullptr;
        }
        std::vector<Element> elements;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const auto& group = groups[i];
            // A group has more than one column when the header repeats an index, which includes
            // other spellings of it: "tags[1]" and "tags[01]" both parse to 1.
            for (std::size_t extra = 1; extra < group.size(); ++extra) {
                context.HeaderError(group[extra].column, "a second column '" + path + "[" +
                                                             std::to_string(i) + "]'; the first one is used");
            }
            elements.push_back({CsvCell<V>{group.front().column, &_parser}});
        }
        return std::make_unique<Plan>(std::move(elements), _member, path);
    }

private:
    // Gives a single cell the AnyFilled and FirstColumn that ApplyCsvList asks of an element.
    struct Element {
        CsvCell<V> cell;
        [[nodiscard]] bool AnyFilled(const CsvBindContext& context) const { return cell.Filled(context); }
        [[nodiscard]] int FirstColumn() const { return cell.column; }
    };

    class Plan final : public CsvPlan<T> {
    public:
        Plan(std::vector<Element> elements, std::vector<V> T::*member, std::string path)
            : _elements(std::move(elements)), _member(member), _path(std::move(path)) {}
        void Apply(T& record, CsvBindContext& context) const override {
            ApplyCsvList(record.*_member, _elements, _path, context,
                         [&](std::vector<V>& list, int i, const Element& element) {
                             // Through a local: std::vector<bool> has no V& to hand out.
                             V value = list[static_cast<std::size_t>(i)];
                             // value starts as the freshly resized element, so a blank or
                             // unreadable cell writes that same value back.
                             element.cell.Read(value, context);
                             list[static_cast<std::size_t>(i)] = std::move(value);
                         });
        }
        bool AnyFilled(const CsvBindContext& context) const override {
            for (const Element& element : _elements) {
                if (element.AnyFilled(context)) {
                    return true;
                }
            }
            return false;
        }
        // front() is valid because Resolve makes no plan without at least one element.
        int FirstColumn() const override { return _elements.front().FirstColumn(); }

    private:
        std::vector<Element> _elements;
        std::vector<V> T::*_member;
        std::string _path;
    };

    std::vector<V> T::*_member;
    CsvCellParser<V> _parser;
};

// Binds a vector of records from columns such as "costs[0].id" and "costs[0].amount". Each element
// gets a record plan of its own, since its columns sit at other positions and may be fewer than
// its neighbour's.
template <class T, class R>
class CsvRecordListField final : public CsvField<T> {
public:
    CsvRecordListField(std::string name, std::vector<R> T::*member, CsvFields<R> inner)
        : CsvField<T>(std::move(name)), _member(member), _inner(std::move(inner)) {}

    std::unique_ptr<CsvPlan<T>> Resolve(std::span<const CsvColumnSlice> columns, const std::string& prefix,
                                        CsvBindContext& context) const override {
        std::string path = prefix + this->Name();
        auto groups = GroupCsvListColumns(columns, false, path, context);
        if (groups.empty()) {
            // Report the first element's columns so the author sees what the list looks like.
            ResolveCsvRecord(_inner, {}, path + "[0].", context);
            return nullptr;
        }
        std::vector<CsvRecordPlan<R>> elements;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            // Each element is checked against the full set of inner fields: with "costs[0].id",
            // "costs[0].amount" and "costs[1].id", the path "costs[1].amount" is reported missing,
            // yet element 1 still binds its id.
            elements.push_back(
                ResolveCsvRecord(_inner, groups[i], path + "[" + std::to_string(i) + "].", context));
            if (elements.back().Empty()) {
                // Nothing of this element is readable, so later ones could never fill in order.
                elements.pop_back();
                break;
            }
        }
        // Empty when not even element 0 had a readable column; the member then keeps its default
        // list.
        return elements.empty() ? nullptr : std::make_unique<Plan>(std::move(elements), _member, path);
    }

private:
    class Plan final : public CsvPlan<T> {
    public:
        Plan(std::vector<CsvRecordPlan<R>> elements, std::vector<R> T::*member, std::string path)
            : _elements(std::move(elements)), _member(member), _path(std::move(path)) {}
        void Apply(T& record, CsvBindContext& context) const override {
            ApplyCsvList(record.*_member, _elements, _path, context,
                         [&](std::vector<R>& list, int i, const CsvRecordPlan<R>& element) {
                             // The element is filled in place, and a list inside R runs through
                             // ApplyCsvList again with its own path.
                             element.Apply(list[static_cast<std::size_t>(i)], context);
                         });
        }
        bool AnyFilled(const CsvBindContext& context) const override {
            // One filled cell anywhere in an element makes it count, so a list nested in another
            // record list can by itself keep the outer element from being a gap.
            for (const auto& element : _elements) {
                if (element.AnyFilled(context)) {
                    return true;
                }
            }
            return false;
        }
        int FirstColumn() const override { return _elements.front().FirstColumn(); }

    private:
        std::vector<CsvRecordPlan<R>> _elements;
        std::vector<R> T::*_member;
        std::string _path;
    };

    std::vector<R> T::*_member;
    CsvFields<R> _inner;
};

// Binds a whole table in two phases: the header is resolved into one plan, then that plan runs
// once per row. Each row yields a record, even one with bad cells, so out matches the table's rows
// in number and order. False therefore means that the report has something to say, not that out is
// empty.
template <class T>
bool BindTable(const CsvFields<T>& fields, const CsvTable& table, const NumberCulture& culture,
               std::vector<T>& out, CsvBindReport& report) {
    // Starts from an empty report, so results of an earlier table don't mix with this one when the
    // caller reuses it.
    report = CsvBindReport();
    CsvBindContext context(table, culture, report);
    const auto& header = table.Header();
    // Owns the parts that the slices in columns only view, so it has to stay alive and unchanged
    // until the fields are resolved.
    std::vector<std::vector<CsvPathPart>> paths(header.size());
    std::vector<CsvColumnSlice> columns;
    for (std::size_t i = 0; i < header.size(); ++i) {
        // A header that is not a path gets no slice and no error of its own; a field that expected
        // it is reported missing.
        if (ParseCsvPath(header[i], paths[i])) {
            columns.push_back({static_cast<int>(i), paths[i]});
        }
    }
    CsvRecordPlan<T> plan = ResolveCsvRecord(fields, columns, "", context);
    out.clear();
    out.reserve(table.Rows().size());
    for (const CsvRow& row : table.Rows()) {
        // Has to come before Apply, which reads its cells and error lines through the row set
        // here.
        context.BeginRow(row);
        // A new record per row: a blank cell then falls back to T's own default and not to the
        // value of the row above.
        T record{};
        plan.Apply(record, context);
        out.push_back(std::move(record));
    }
    return report.Ok();
}

}  // namespace platform::detail
