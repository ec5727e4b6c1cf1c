#pragma once

#include "ado/SentenciaSQLite.h"

#include <QByteArray>
#include <QtGlobal>
#include <deque>
#include <string_view>
#include <vector>

namespace ado::jet {

// Rows of a grouping inserted into its kept table a run at a time: SQLite steps one
// statement per run of rows instead of one per row (a million groups of the union of all
// operations). A row's values are given in column order, then Fila; texts and blobs given
// by view must stay valid until Termina.
class TInsercionPorLotes {
 public:
  // Una inserts one row of nColumnas values, Varias nPorLote of them.
  TInsercionPorLotes(PSentencia Una, PSentencia Varias, int nColumnas, int nPorLote);

  void Nulo();
  void Entero(qint64 n);
  void Real(double d);
  void Texto(std::string_view s);
  void Blob(std::string_view s);
  void Blob(const QByteArray& bytes);  // kept here until its run is inserted

  // The row's values are all given: SQLITE_DONE, or the code of a failed insert.
  int Fila();
  // Inserts the rows of a run left unfinished: SQLITE_DONE, or the code of a failed insert.
  int Termina();

 private:
  struct TValor {
    int nTipo;
    qint64 n;
    double d;
    std::string_view s;
  };
  int Inserta(sqlite3_stmt* pSentencia, const TValor* pValores, size_t nValores);

  PSentencia F_una, F_varias;
  const size_t F_nColumnas, F_nPorLote;
  std::vector<TValor> F_valores;
  std::deque<QByteArray> F_propios;
};

}  // namespace ado::jet
