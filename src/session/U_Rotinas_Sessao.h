#pragma once
// Small services over the session's connection ("Data_Base"). Each database routine runs one
// statement through a temporary query that is released in every case.
#include "platform/db/Params.h"
#include "platform/db/Query.h"

#include <QDateTime>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

// A temporary query without owner on "Data_Base", released by its owner pointer in every case.
std::unique_ptr<quaro::db::Query> NovaQuery(const QStringList& sql);

int GetEmpresaAtual();
QString GetNomeEmpresa(double empresa);
std::optional<QPixmap> GetLogotipoEmpresa();     // nothing when there is no logo or on failure
QString GetUsuario();
QDateTime GetDataHoraServidor();
double GetProximoSequencial(const QString& sequence);   // error "Sequence N não existe!"
// Table, column and condition texts come from the program, never from users: they are placed
// in the statement as they stand. The key value is always bound.
QVariant BuscaCampo(const QString& tabela, const QString& campo, const QString& campo_chave,
                    const QVariant& valor_chave, const QString& condicao_extra = {});
std::optional<quaro::db::Params> BuscaCampos(const QString& tabela, const QString& campos,
                                             const QString& campo_chave, const QVariant& valor_chave,
                                             const QString& condicao_extra = {});
QVariant GetValorConfig(const QString& campo);
double LayoutAtivo(double id_layout_exp);
int EntidadeAtiva(double id_entidade);
void ExcluiClausulaIn(int chave);
void InsereClausulaIn(int chave, const QVariant& dados);   // error "Tipo de dado inválido!"
bool RegistroModificado(quaro::db::Query* query);

// The statements of the reads above with their parameters, not yet open: what an opening or a
// save adds to a quaro::db::ReadAhead so that the routine, run afterwards, takes its rows from
// that round trip.
std::unique_ptr<quaro::db::Query> ConsultaDataHoraServidor();
std::unique_ptr<quaro::db::Query> ConsultaBuscaCampo(const QString& tabela, const QString& campo,
                                                     const QString& campo_chave, const QVariant& valor_chave,
                                                     const QString& condicao_extra = {});
std::unique_ptr<quaro::db::Query> ConsultaValorConfig(const QString& campo);
std::unique_ptr<quaro::db::Query> ConsultaLayoutAtivo(double id_layout_exp);
QString SubstituiTexto(const QString& texto, const QString& procura, const QString& substitui);
