#pragma once

class ResultsModel;
class Prompter;
struct KeepRules;

// The marking commands of the results list that act on many rows at once. Each changes the
// marks with one change signal, whatever the number of rows.
namespace Marking {

// Marks every row; with keep-at-least-one off the person is asked first (false: not marked).
bool markAll(ResultsModel& model, bool keepOneOn);
void clearAll(ResultsModel& model);
// Marks every row except the first of each set in the list's order and except protected rows;
// a protected row keeps the mark it had unless it is the first of its set. The first rows are
// the kept ones.
void allButFirst(ResultsModel& model);
// In every set, keeps the row the rules rank first and marks every other row; protected rows
// are never marked.
void byRules(ResultsModel& model, const KeepRules& rules);
// Marks every row whose folder text is the current row's, exactly (letter case counts).
void markFolder(ResultsModel& model, int currentRow);
// The explanation of how to mark many rows; true when the person wants the help topic.
bool askSelectMany();

} // namespace Marking
