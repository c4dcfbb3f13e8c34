# Empty compiler generated dependencies file for daytab_ui.
# This may be replaced when dependencies are built.
