#pragma once

#include "ado/jet/Arbol.h"
#include "ado/jet/EjecutorJet.h"
#include "ado/jet/EmisorSQLite.h"
#include "ado/jet/InsercionPorLotes.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace ado::jet {

// A grouping by columns with COUNT and SUM of columns over one table or a UNION ALL of
// tables' columns, filtered by comparisons of columns with literals (the union of all
// operations), read straight from the file: its rows never enter SQLite, where loading them
// and sorting them for the grouping was most of a large back office's run.

// Whether the query has that shape, as far as its text tells (the types come later).
bool AgrupaDirecto(const TConsulta& consulta);

// The tables (upper case) that the statement reads only inside groupings of that shape:
// their rows need not be loaded if those groupings are computed from the file.
QSet<QString> TablasSoloAgrupadas(const TConsulta& consulta);

// Computes the grouping from the rows LeeFilas gives and inserts one row per group, in the order SQLite's grouping would have given them: by the keys as written
// when hashing would have grouped it (AgrupaPorHash), else with the keys that are textos'
// columns last, as the kept table's SQL sorts them. Returns SQLITE_DONE; CC_OTRO_PLAN,
// having read nothing, when a column's type or a condition asks for SQLite's rules (other
// types in the union's parts, exact numbers, dates); CC_REDUCE_POCO, having inserted
// nothing, with bSoloHash when hashing would not have grouped it; CC_DESBORDA for a SUM
// beyond its type; or SQLite's code of a failed insert.
int AgrupaDirectamente(const TConsulta& consulta, const TCatalogoJet& catalogo, const TEjecutorJet::TLeeFilas& LeeFilas,
                       const QStringList& textos, bool bSoloHash, TInsercionPorLotes& insercion, qint64& nGrupos);

}  // namespace ado::jet
