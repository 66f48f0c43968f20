// Binds the rows of a CsvTable to records: one record per row, one member per column.
//
// Column layout: a header name is the path of the member it fills.
//   "hp"                a scalar member (integer, floating point, bool, std::string, enum by name)
//   "reward.amount"     member "amount" of the nested record member "reward"
//   "tags[0]", "tags[1]"             the elements of a list of scalars
//   "costs[0].type", "costs[1].type" member "type" of each element of a list of records
// Paths nest freely ("waves[2].reward.amount"), so '.' and '[' only ever mean nesting in a name.
// A list's header indices run 0, 1, 2, ... A row's list holds its elements up to the last one with
// a filled cell; a blank element before a filled one is an error.
//
// Cells: an empty cell keeps the member's default (a list whose cells are all empty keeps its
// default). Numbers follow the given culture (see NumberCulture); bools are true/false/1/0 and enum
// names match in any ASCII letter case; spaces around those are ignored, strings are taken as they
// are. A column the binder asks for but the table lacks is reported once per bind (the default is
// kept); columns nobody asks for are ignored. A bad cell (or a non-empty cell past the header) is a
// counted error with its row and column, logged as "CsvBinder->TryBind: <source> row <line> column
// '<name>': <reason>"; the record keeps the default for it and binding goes on, so the caller
// decides whether to reject the whole sheet. Binders are values built once and reused; TryBind is
// const and any thread may call it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/store/CsvBindReport.h"
#include "platform/store/CsvTable.h"
#include "platform/store/NumberCulture.h"
#include "platform/store/detail/CsvBinding.h"

namespace platform {

template <class T>
class CsvBinder {
public:
    // A scalar member: an integer, floating-point, bool or std::string.
    template <class V>
    CsvBinder& Column(std::string name, V T::*member) {
        return Add(std::make_shared<detail::CsvScalarField<T, V>>(std::move(name), member));
    }
    // An enum member, written by name.
    template <class E>
    CsvBinder& Column(std::string name, E T::*member, CsvEnumNames<E> names) {
        return Add(std::make_shared<detail::CsvScalarField<T, E>>(std::move(name), member, std::move(names)));
    }
    // A nested record member: columns "name.<column of inner>".
    template <class R>
    CsvBinder& Nested(std::string name, R T::*member, const CsvBinder<R>& inner) {
        return Add(std::make_shared<detail::CsvNestedField<T, R>>(std::move(name), member, inner.Fields()));
    }
    // A list of scalars: columns "name[0]", "name[1]", ...
    template <class V>
    CsvBinder& List(std::string name, std::vector<V> T::*member) {
        return Add(std::make_shared<detail::CsvScalarListField<T, V>>(std::move(name), member));
    }
    // A list of enums, written by name.
    template <class E>
    CsvBinder& List(std::string name, std::vector<E> T::*member, CsvEnumNames<E> names) {
        return Add(
            std::make_shared<detail::CsvScalarListField<T, E>>(std::move(name), member, std::move(names)));
    }
    // A list of records: columns "name[0].<column of inner>", "name[1].<column of inner>", ...
    template <class R>
    CsvBinder& List(std::string name, std::vector<R> T::*member, const CsvBinder<R>& inner) {
        return Add(
            std::make_shared<detail::CsvRecordListField<T, R>>(std::move(name), member, inner.Fields()));
    }

    // Replaces out with one record per row of table (each value-initialised, then filled) and
    // report with what went wrong. True when no cell was bad.
    bool TryBind(const CsvTable& table, const NumberCulture& culture, std::vector<T>& out,
                 CsvBindReport& report) const {
        return detail::BindTable<T>(_fields, table, culture, out, report);
    }

    [[nodiscard]] const detail::CsvFields<T>& Fields() const { return _fields; }

private:
    CsvBinder& Add(std::shared_ptr<const detail::CsvField<T>> field) {
        _fields.push_back(std::move(field));
        return *this;
    }

    detail::CsvFields<T> _fields;
};

}  // namespace platform
