# Empty dependencies file for daytab_model.
# This may be replaced when dependencies are built.
