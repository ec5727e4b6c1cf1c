#pragma once

#include "ado/ConexionADO.h"
#include "ado/Consolidacion.h"

#include <QSet>
#include <QStringList>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

struct sqlite3;

namespace ado {

class TArchivoMdb;
struct TCelda;

// SQLite column type of each Jet type. Dates keep Jet's day number under
// "DATETIME", Currency and Decimal their exact forms (jet/ExactoJet.h) under "CURRENCY" and
// "DECIMAL", texts the "JET" collation.
QString TipoSqlite(int nTipoJet);

// The columns to copy of a table, upper case; none: all of them.
using TColumnasCargadas = std::optional<QSet<QString>>;

// A copied table: its name in db, and which of its columns were copied (upper case).
struct TTablaCargada {
  QString sNombre;
  QSet<QString> cargadas;
  QSet<QString> todas;
  bool bSinFilas = false;  // declared with every column, its rows still in the file
};

// Copies a table of the files into db under the first file's spelling of its name, in one
// transaction: the columns asked for (the first one when none of them is the table's, so
// its rows are there to count). With pConsolidacion, Archivos are the head office's file and
// each branch's in its order, and the table's rows of every file are mapped by its rules
// into one table; without it, the first file is read alone. Throws EErrorADO when a file has
// no such table or a page is damaged (nothing is left half loaded).
TTablaCargada CargaTabla(const std::vector<TArchivoMdb*>& Archivos, const TConsolidacionJet* pConsolidacion, sqlite3* db,
                         const QString& sTabla, const TColumnasCargadas& columnas,
                         const TConexionADO::TProgresoCarga& Progreso);

// The same table declared with all its columns and no rows, for statements that read its
// rows straight from the files (LeeTabla) and only need its shape in db.
TTablaCargada CreaTablaSinFilas(const std::vector<TArchivoMdb*>& Archivos, const TConsolidacionJet* pConsolidacion,
                                sqlite3* db, const QString& sTabla);

// Hands the table's rows (the cells of Nombres, in that order, mapped as CargaTabla maps
// them) to Recibe, a run of rows at a time, in the order CargaTabla stores them. Returns the
// rows read. Throws EErrorADO as CargaTabla does.
qint64 LeeTabla(const std::vector<TArchivoMdb*>& Archivos, const TConsolidacionJet* pConsolidacion, const QString& sTabla,
                const QStringList& Nombres, const TConexionADO::TProgresoCarga& Progreso,
                const std::function<void(const TCelda* pFilas, size_t nFilas)>& Recibe);

// "name" quoted for SQLite.
QString NombreSqlite(const QString& sNombre);

}  // namespace ado
