#pragma once

#include "ado/jet/Arbol.h"
#include "ado/jet/EmisorSQLite.h"

#include <QtGlobal>
#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_value;

namespace ado::jet {

// SELECT ... FROM ((S LEFT JOIN B1 ON B1.k = S.x) LEFT JOIN B2 ON B2.k = S.y) ... WHERE
// condition, S a large table or a filter of one (SELECT *), the Bi tables: SQLite looks every
// row of S up in each Bi's index, though the condition lets few through (the operations left
// out of the questions). A filter on S's rows put before those lookups: the Bi wait in memory
// by their keys, and the condition is decided on each row's partners where the answer is
// certain (IS NULL, = and <> with a whole number, AND, OR, NOT); any other term may hold, and
// a row whose join value SQLite's affinities would compare passes. A row it stops could not
// pass the condition; SQLite tests the rest as before, so the rows and their order stay.
class TFiltroIzquierdo {
 public:
  virtual ~TFiltroIzquierdo() = default;
  // How many values of S's row the filter takes: those of Termino's columns, in order.
  virtual int Valores() const = 0;
  // Whether a row of S with those values may pass the condition.
  virtual bool PuedePasar(sqlite3_value** valores) = 0;
  // The term JET_PUEDE_PASAR(S's columns) to join to the condition.
  virtual std::unique_ptr<TExpresion> Termino() const = 0;
};

// The filter for a query of that shape, with at least nMinimo rows in S's table; nothing for
// another shape, or a join value that SQLite's affinities would decide.
std::unique_ptr<TFiltroIzquierdo> FiltroIzquierdo(const TConsulta& consulta, const TCatalogoJet& catalogo, sqlite3* db,
                                                  qint64 nMinimo,
                                                  const std::function<qint64(const QString&)>& FilasDeTabla);

}  // namespace ado::jet
