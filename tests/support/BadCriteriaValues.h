#pragma once

// Rows of a test table for the size and date fields of the criteria holding text that is no
// value: the columns "field" (its stored name), "value" and "text" (the one warning it gives).
// rowFormat names each row from the field and the value, as in "%s holding %s".
void addBadCriteriaValueRows(const char* rowFormat);
