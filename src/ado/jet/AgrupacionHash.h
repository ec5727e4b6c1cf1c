#pragma once

#include "ado/jet/Arbol.h"
#include "ado/jet/IIFilasJet.h"
#include "ado/jet/InsercionPorLotes.h"

#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;
struct sqlite3_value;

namespace ado::jet {

// A grouping whose keys are columns and whose aggregates are COUNT and SUM is done by
// hashing the rows: SQLite groups by sorting, and sorting many rows on text keys under the
// JET collation is what makes such a grouping slow.
struct TAgrupacionHash {
  // An output column: a key (its group's smallest spelling in binary order, as every plan
  // shows a grouped text column; numbers of one group are equal), the group's rows, or the
  // count or SUM of an argument.
  struct TSalida {
    enum class TClase { Clave, Filas, Valores, Suma } clase;
    int n;  // Clave: the key; Valores, Suma: the argument
  };
  std::vector<TSalida> salidas;
  int nClaves = 0;
  std::unique_ptr<TConsulta> pFilas;  // the rows to group: the keys, then the arguments
};

// Empty when the grouping has another shape (ORDER BY, HAVING, DISTINCT, TOP, other
// aggregates, computed keys); with bSinGrupos, a query of aggregates alone (one group of
// every row) has the shape too.
std::optional<TAgrupacionHash> PlanAgrupacionHash(const TConsulta& consulta, bool bSinGrupos = false);

// A top-level grouping of that shape, ordered (if at all) by its keys and aggregates, reads
// instead a kept grouping of its rows (hashed), which it groups again: one row per group,
// so SQLite's sort is short. Nombres gives the query's column names, which stay. False when
// it cannot.
bool AgrupaAparte(TConsulta& consulta, const std::function<QStringList()>& Nombres);

// Groups the rows filas yields (keys whose texts compare under the JET collation by that,
// the others byte for byte) and inserts a row per group, in the order of their keys as
// SQLite's grouping gives them. Returns SQLITE_DONE; CC_REDUCE_POCO, having inserted
// nothing, when the first rows are mostly groups of their own; CC_OTRO_PLAN, likewise, when
// filas cannot give its rows; SQLITE_MISMATCH for a SUM of something that is not a number;
// CC_DESBORDA for a SUM beyond its type; or the code of the failed step. "Mostly" is judged
// on the first CC_FILAS_DE_PRUEBA rows; with bTablaGrande (it reads a table of at least that
// many rows), already on the first CC_FILAS_PRIMERA_PRUEBA when nearly all of them are
// groups of their own.
inline constexpr int CC_REDUCE_POCO = -1;
inline constexpr int CC_DESBORDA = -2;
inline constexpr qint64 CC_FILAS_DE_PRUEBA = 65536;
inline constexpr qint64 CC_FILAS_PRIMERA_PRUEBA = 8192;
int AgrupaPorHash(IFilasJet& filas, const TAgrupacionHash& plan, bool bTablaGrande, TInsercionPorLotes& insercion,
                  qint64& nGrupos);

// Whether a grouping has nGrupos groups after its first nFilas rows that it leaves to SQLite
// (see AgrupaPorHash), judged as each row comes.
bool ReducePoco(qint64 nFilas, qint64 nGrupos, bool bTablaGrande);

// Appends a value so that two values append the same bytes exactly when SQLite's grouping
// holds them equal: Nulls together, 1 and 1.0 together, texts by their collation (bJet: the
// JET collation, else byte for byte).
void AgregaClave(std::string& clave, sqlite3_value* valor, bool bJet);
// The same for a value of SQLite type nTipo: n (INTEGER), d (FLOAT) or bytes s (TEXT, BLOB).
void AgregaClaveValor(std::string& clave, int nTipo, qint64 n, double d, std::string_view s, bool bJet);

// Gives a SUM's total as the row's next value; false for a total beyond its type.
struct TSumaJet;
bool AgregaSuma(TInsercionPorLotes& insercion, const TSumaJet& suma);

}  // namespace ado::jet
