// The command parser.
#pragma once

void get_command(int prompt);
void parser_reset();                         // no word pending
void parser_set_restore_name(const char* name); // a saved game named on the command line
int parser_doall();  // an ALL iteration is running
int parser_needcmd(); // no word of the current line is left
