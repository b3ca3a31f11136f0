/*
 * Adapts the results model to the export's row interface. Every call passes straight through to
 * the model with the same row and column, so rows are exported in the model's own order.
 */
#pragma once

#include "results/ListExport.h"
#include "results/ResultsModel.h"

// The results list, in its display order, as the export reads it.
class ModelExportRows : public ExportRows
{
public:
    explicit ModelExportRows(const ResultsModel& model) : m_model(model) {}
    int count() const override { return m_model.rowCount(); }
    QString cellText(int row, int column) const override { return m_model.cellText(row, column); }
    QString fullName(int row) const override { return m_model.fullName(row); }
    int setOf(int row) const override { return m_model.setOf(row); }
    bool isMarked(int row) const override { return m_model.isMarked(row); }
    bool isMember(int row) const override { return m_model.isMember(row); }
    bool isProtected(int row) const override { return m_model.isProtected(row); }
    bool isKept(int row) const override { return m_model.isKept(row); }
    bool setColorsOn() const override { return m_model.setColorsOn(); }

private:
    // Held by reference, so the model must outlive this adapter.
    const ResultsModel& m_model;
};
